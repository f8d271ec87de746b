/*
 * Keeps a Bullet world matched to the scene's colliders, steps it, and answers ray casts against
 * it. Each registered collider owns a proxy, which is rebuilt, moved, inserted or extracted as the
 * collider changes. A fixed step first pulls scene changes into Bullet, applies requested moves,
 * simulates, writes poses back to the transforms and finally reports contacts. Ray casts may come
 * between steps; they use Bullet's broadphase to find candidates and each collider's own test for
 * the hit. Version numbers on transforms tell scene movement apart from the world's own writes.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using Kind = ColliderProxy::Kind;

namespace {

// Rebuild stores the proxy as the user pointer of every object it makes.
ColliderProxy* ProxyOf(const btCollisionObject* object) {
  return static_cast<ColliderProxy*>(object->getUserPointer());
}

Kind KindOf(const Rigidbody* body) {
  return !body ? Kind::Static : (body->isKinematic() ? Kind::Kinematic : Kind::Dynamic);
}

std::unique_ptr<btCollisionObject> MakeStatic(btCollisionShape& shape, const btTransform& pose) {
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(&shape);
  object->setWorldTransform(pose);
  object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  return object;
}

// A kinematic body gets a motion state: Bullet reads where to sweep it from there.
std::unique_ptr<btCollisionObject> MakeRigid(ColliderProxy& p, const btTransform& pose, float mass, Vec3 velocity,
                                             Vec3 angularVelocity) {
  // Inertia stays zero for a kinematic body, whose mass is passed as 0; Bullet takes that as
  // immovable by forces.
  btVector3 inertia(0, 0, 0);
  if (mass > 0) p.shape->calculateLocalInertia(mass, inertia);
  if (p.kind == Kind::Kinematic) p.motion = std::make_unique<btDefaultMotionState>(pose);
  btRigidBody::btRigidBodyConstructionInfo info(mass, p.motion.get(), p.shape.get(), inertia);
  // Dynamic bodies have no motion state, so Bullet takes their starting pose from here.
  info.m_startWorldTransform = pose;
  auto rigid = std::make_unique<btRigidBody>(info);
  rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);  // gravity is per body (useGravity)
  rigid->setSleepingThresholds(0.05f, 0.05f);  // Bullet's defaults freeze slow rolls too early
  if (p.kind == Kind::Kinematic) {
    // Bullet marks a body of zero mass as static, so that flag has to make way for the kinematic
    // one.
    rigid->setCollisionFlags((rigid->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    rigid->setLinearVelocity(ToBt(velocity));
    rigid->setAngularVelocity(ToBt(angularVelocity));
  }
  return rigid;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), bullet_(std::make_unique<BulletWorld>()), contacts_(std::make_unique<ContactTracker>()) {
  bullet_->dynamics().setGravity(ToBt(gravity_));
  // Colliders made before this world existed found no world to join.
  engine_.scene().ForEachObject([this](GameObject& object) {
    for (Collider* collider : object.GetComponents<Collider>()) {
      // A collider that already has a world keeps its proxy; registering it again would replace
      // it.
      if (collider->world()) continue;
      Register(*collider);
      if (collider->IsActiveAndEnabled()) Enable(*collider);
    }
  });
}

// Colliders can outlive the world, so each is detached and loses its proxy here. No exit callbacks
// are sent.
PhysicsWorld::~PhysicsWorld() {
  MarkDead();
  for (Collider* collider : colliders_) {
    if (!collider) continue;
    // Bullet keeps raw pointers to the proxy's objects, so they must leave its world before the
    // proxy frees them.
    Extract(*collider->proxy_);
    collider->proxy_.reset();
    collider->world_.Reset();
  }
}

// ---- registry -------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
  // Only prepares the proxy; nothing enters Bullet until Enable or a later sync finds the collider
  // active.
  collider.world_.Reset(this);
  collider.proxy_ = std::make_unique<ColliderProxy>(collider);
  colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
  if (collider.proxy_) Extract(*collider.proxy_);
  // Ends the pairs without callbacks, unlike Withdraw. Nothing may refer to this collider once it
  // is unregistered.
  contacts_->Drop(collider);
  collider.proxy_.reset();
  collider.world_.Reset();
  auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
  // The slot is emptied rather than erased, so that a loop over colliders_ that is under way keeps
  // its indices. CompactRegistry closes the gaps at the start of the next step.
  if (it != colliders_.end()) *it = nullptr;
  registryHasHoles_ = true;
}

void PhysicsWorld::CompactRegistry() {
  if (!registryHasHoles_) return;
  std::erase(colliders_, nullptr);
  registryHasHoles_ = false;
}

void PhysicsWorld::Enable(Collider& collider) { SyncFull(collider); }

void PhysicsWorld::Disable(Collider& collider) {
  if (collider.proxy_ && collider.proxy_->inWorld) Withdraw(collider);
}

void PhysicsWorld::Refresh(GameObject& object) {
  for (Collider* collider : object.GetComponents<Collider>())
    if (collider->world() == this) SyncFull(*collider);
}

int PhysicsWorld::colliderCount() const {
  int n = 0;
  for (const Collider* c : colliders_) n += c && c->proxy_->inWorld ? 1 : 0;
  return n;
}

// ---- keeping Bullet in step with the scene --------------------------------------------------

void PhysicsWorld::SyncFull(Collider& collider) {
  ColliderProxy* p = collider.proxy_.get();
  if (!p) return;
  if (!collider.IsAlive() || !collider.IsActiveAndEnabled() || collider.gameObject().destroyPending()) {
    if (p->inWorld) Withdraw(collider);
    return;
  }
  GameObject& object = collider.gameObject();
  Rigidbody* body = object.GetComponent<Rigidbody>();
  // Only the first collider on an object is the shape of its Rigidbody. With two colliders, the
  // first becomes the rigid body and the second is built as a static one that follows the
  // transform.
  if (body && object.GetComponent<Collider>() != &collider) body = nullptr;
  Kind kind = KindOf(body);
  // The kind is compared as well as the body, because isKinematic can change while the Rigidbody
  // stays the same.
  if (p->body.Get() != body || p->kind != kind || p->trigger != collider.isTrigger()) p->rebuild = true;
  if (p->rebuild) return Rebuild(collider, body);
  // Disabling keeps the Bullet object, so enabling again only has to put it back. SyncPose then
  // catches up with any movement made meanwhile.
  if (!p->inWorld) Insert(*p);
  SyncPose(collider);
}

void PhysicsWorld::SyncPose(Collider& collider) {
  ColliderProxy* p = collider.proxy_.get();
  if (!p || !p->inWorld) return;
  if (p->rebuild) return Rebuild(collider, p->body.Get());
  const Transform& t = collider.transform();
  if (t.version() == p->seenVersion) return;
  // The scale is built into the shape, so a change needs a new one: (1, 1, 1) to (2, 1, 1)
  // rebuilds. Mirroring to (-1, 1, 1) does not, as absolute values are compared.
  if (Abs(t.lossyScale()) != p->scale) return Rebuild(collider, p->body.Get());
  ReadPose(collider);
  PushPose(collider);
}

void PhysicsWorld::SyncTransforms() {
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider* c = colliders_[i];
    if (!c) continue;
    const ColliderProxy& p = *c->proxy_;
    if (p.inWorld && (p.rebuild || p.transform.version() != p.seenVersion)) SyncPose(*c);
  }
}

void PhysicsWorld::ReadPose(Collider& collider) {
  ColliderProxy& p = *collider.proxy_;
  const Transform& t = collider.transform();
  p.scale = Abs(t.lossyScale());
  p.rotation = t.rotation();
  // This is the collider's centre in the world, not the transform's origin; WriteBack has to undo
  // the difference.
  p.position = t.TransformPoint(collider.center());
  p.seenVersion = t.version();
}

void PhysicsWorld::PushPose(Collider& collider) {
  ColliderProxy& p = *collider.proxy_;
  btTransform pose = ToBt(p.position + p.rotation * collider.ShapeOffset(), p.rotation);
  switch (p.kind) {
    case Kind::Static:
      p.object->setWorldTransform(pose);
      // A body asleep on this collider would otherwise hang in place when its support moves away.
      WakePartners(collider);
      break;
    case Kind::Kinematic:
      p.motion->setWorldTransform(pose);  // Bullet sweeps there in the next step
      p.object->setWorldTransform(pose);  // ray casts see it there now
      break;
    case Kind::Dynamic:
      p.rigid()->setWorldTransform(pose);
      // Both transforms move together, so Bullet's interpolation does not start from the old
      // place.
      p.rigid()->setInterpolationWorldTransform(pose);
      p.rigid()->activate(true);
      break;
  }
  // Ray casts find candidates by their broadphase boxes, so the box must follow now and not wait
  // for the next step.
  bullet_->dynamics().updateSingleAabb(p.object.get());
}

void PhysicsWorld::Rebuild(Collider& collider, Rigidbody* body) {
  ColliderProxy& p = *collider.proxy_;
  // The proxy still describes the old object here, so this must come before kind and body are
  // replaced.
  if (btRigidBody* old = p.rigid(); old && p.dynamic()) {
    if (Rigidbody* previous = p.body.Get()) {  // a new shape or mass keeps the motion
      previous->pendingVelocity_ = FromBt(old->getLinearVelocity());
      previous->pendingAngularVelocity_ = FromBt(old->getAngularVelocity());
    }
  }
  Extract(p);
  // The object points to both the motion state and the shape, so it is freed before either of them
  // is replaced.
  p.object.reset();
  p.motion.reset();
  ReadPose(collider);
  p.shape = collider.CreateShape(p.scale);
  p.kind = KindOf(body);
  p.trigger = collider.isTrigger();
  p.body.Reset(body);
  btTransform pose = ToBt(p.position + p.rotation * collider.ShapeOffset(), p.rotation);
  if (p.kind == Kind::Static) {
    p.object = MakeStatic(*p.shape, pose);
  } else {
    p.object = MakeRigid(p, pose, p.dynamic() ? body->mass() : 0.0f, body->pendingVelocity_, body->pendingAngularVelocity_);
    // Handed over once and then cleared, so a later rebuild from a kinematic state does not bring
    // back an old speed.
    body->pendingVelocity_ = body->pendingAngularVelocity_ = {};
  }
  if (p.trigger)
    p.object->setCollisionFlags(p.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  // CollectContacts and ray casts get from a Bullet object back to its collider through this
  // pointer.
  p.object->setUserPointer(&p);
  p.rebuild = false;
  Insert(p);
}

void PhysicsWorld::Insert(ColliderProxy& p) {
  if (p.inWorld) return;
  auto& dynamics = bullet_->dynamics();
  // Groups are left wide open: PairFilter decides which pairs matter.
  if (btRigidBody* rigid = p.rigid()) {
    dynamics.addRigidBody(rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Bullet stops reading the motion state of a sleeping kinematic body, so it must never fall
    // asleep.
    if (p.kind == Kind::Kinematic) rigid->forceActivationState(DISABLE_DEACTIVATION);
    p.inWorld = true;
    Configure(p);
  } else {
    dynamics.addCollisionObject(p.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    p.inWorld = true;
  }
}

// Takes the object out of Bullet but keeps it in the proxy, and tells no listener; Withdraw adds
// the waking and the exits.
void PhysicsWorld::Extract(ColliderProxy& p) {
  if (!p.inWorld) return;
  if (btRigidBody* rigid = p.rigid()) bullet_->dynamics().removeRigidBody(rigid);
  else bullet_->dynamics().removeCollisionObject(p.object.get());
  p.inWorld = false;
}

void PhysicsWorld::Withdraw(Collider& collider) {
  // Must come before Forget, which erases the pairs that name the partners. Forget goes last
  // because it can run callbacks, and these should find the collider already out of Bullet.
  WakePartners(collider);  // whatever rested on it must fall
  Extract(*collider.proxy_);
  contacts_->Forget(collider);
}

void PhysicsWorld::WakePartners(const Collider& collider) {
  contacts_->ForEachPartner(collider, [](Collider& other) {
    if (other.proxy_ && other.proxy_->dynamic()) other.proxy_->rigid()->activate(true);
  });
}

// ---- rigid bodies ---------------------------------------------------------------------------

btRigidBody* PhysicsWorld::BodyOf(const Rigidbody& body) {
  Collider* collider = body.shape();
  if (!collider || collider->world() != this) return nullptr;
  // Syncing first means the caller gets a body that matches the scene as it is now, even when the
  // collider was enabled or changed since the last step.
  SyncFull(*collider);
  ColliderProxy* p = collider->proxy_.get();
  // Null when the shape is inactive or was built for a different body.
  return p && p->inWorld && p->body.Get() == &body ? p->rigid() : nullptr;
}

void PhysicsWorld::RebuildBody(const Rigidbody& body) {
  Collider* collider = body.shape();
  if (!collider || collider->world() != this) return;
  // Forced, because SyncFull does not compare mass and would see nothing to do. On an inactive
  // collider the flag stays up until it is enabled.
  collider->proxy_->rebuild = true;
  SyncFull(*collider);
}

void PhysicsWorld::ConfigureBody(const Rigidbody& body) {
  if (BodyOf(body)) Configure(*body.shape()->proxy_);
}

void PhysicsWorld::Configure(ColliderProxy& p) {
  btRigidBody* rigid = p.rigid();
  Rigidbody* body = p.body.Get();
  if (!rigid || !body) return;
  bool falls = p.dynamic() && body->useGravity();
  rigid->setGravity(falls ? ToBt(gravity_) : btVector3(0, 0, 0));
  rigid->setDamping(Clamp01(body->drag()), Clamp01(body->angularDrag()));
  uint32_t c = body->constraints();
  // A factor of 0 blocks motion along an axis and 1 allows it: freezing only position Y gives a
  // linear factor of (1, 0, 1).
  auto free = [c](uint32_t flag) { return (c & flag) ? 0.0f : 1.0f; };
  rigid->setLinearFactor({free(kFreezePositionX), free(kFreezePositionY), free(kFreezePositionZ)});
  rigid->setAngularFactor({free(kFreezeRotationX), free(kFreezeRotationY), free(kFreezeRotationZ)});
  // A sleeping body would not react to new gravity or to an axis just set free.
  if (p.dynamic()) rigid->activate(true);
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
  gravity_ = gravity;
  bullet_->dynamics().setGravity(ToBt(gravity));
  // Bodies are created with world gravity disabled, so the new value has to be given to each
  // dynamic one.
  for (Collider* c : colliders_)
    if (c && c->proxy_->inWorld && c->proxy_->dynamic()) Configure(*c->proxy_);
}

// ---- the step -------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
  // Written as a negated test so that NaN is turned away along with zero and negative steps.
  if (!(fixedDeltaTime > 0)) return;
  CompactRegistry();
  // Goes by index because SyncFull can withdraw a collider, and the exit callbacks that follow may
  // add to colliders_.
  for (size_t i = 0; i < colliders_.size(); ++i)
    if (Collider* c = colliders_[i]) SyncFull(*c);
  // Comes after the sync, so that a requested move wins over the pose just read from the
  // transform.
  ApplyMoves();
  // With zero substeps Bullet simulates exactly one step of this length and keeps no leftover time
  // of its own.
  bullet_->dynamics().stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
  // Done before contacts are collected, so that callbacks read transforms from after the step.
  WriteBack();
  CollectContacts();
}

void PhysicsWorld::OnQuit() { contacts_->Mute(); }

void PhysicsWorld::ApplyMoves() {
  for (Collider* c : colliders_) {
    if (!c || !c->proxy_->inWorld || !c->proxy_->rigid()) continue;
    ColliderProxy& p = *c->proxy_;
    // Saved before the solver changes it, and ahead of the check below, since contacts need it for
    // bodies without a requested move too.
    if (p.dynamic()) p.preStepVelocity = FromBt(p.rigid()->getLinearVelocity());
    Rigidbody* body = p.body.Get();
    if (!body || (!body->movePosition_ && !body->moveRotation_)) continue;
    const Transform& t = c->transform();
    Quat rotation = body->moveRotation_.value_or(t.rotation());
    // The transform has not moved yet, so TransformPoint would give the old place. With target (5,
    // 0, 0), no rotation, scale (2, 2, 2) and center (0, 1, 0), the centre is (5, 2, 0).
    Vec3 centre = body->movePosition_.value_or(t.position()) + rotation * Scale(t.lossyScale(), c->center());
    btTransform pose = ToBt(centre + rotation * c->ShapeOffset(), rotation);
    if (p.kind == Kind::Kinematic) {
      // Only the motion state is set: Bullet sweeps from the object's present pose to this one and
      // derives a velocity from it. A dynamic body jumps there instead.
      p.motion->setWorldTransform(pose);
    } else {
      p.rigid()->setWorldTransform(pose);
      p.rigid()->setInterpolationWorldTransform(pose);
      p.rigid()->activate(true);
    }
  }
}

void PhysicsWorld::WriteBack() {
  for (Collider* c : colliders_) {
    if (!c || !c->proxy_->inWorld || !c->proxy_->rigid()) continue;
    ColliderProxy& p = *c->proxy_;
    Rigidbody* body = p.body.Get();
    Transform& t = c->transform();
    if (p.kind == Kind::Kinematic) {
      // Without a requested move, the transform itself drove the body and there is nothing to
      // write back.
      if (!body || (!body->movePosition_ && !body->moveRotation_)) continue;
      if (body->moveRotation_) t.SetRotation(*body->moveRotation_);
      if (body->movePosition_) t.SetPosition(*body->movePosition_);
      body->movePosition_.reset();
      body->moveRotation_.reset();
      // Records the version after our own writes; otherwise the next sync would take them for
      // movement by the scene.
      ReadPose(*c);
      continue;
    }
    if (body) {
      body->movePosition_.reset();
      body->moveRotation_.reset();
    }
    // A sleeping body has no new pose, so its transform and version are left untouched.
    if (!p.rigid()->isActive()) continue;
    const btTransform& pose = p.rigid()->getWorldTransform();
    Quat rotation = FromBt(pose.getRotation());
    Vec3 centre = FromBt(pose.getOrigin()) - rotation * c->ShapeOffset();
    t.SetRotation(rotation);
    // The rotation has to be set first, because TransformPoint depends on it. A centre of (5, 2,
    // 0) with a scaled offset of (0, 2, 0) puts the transform at (5, 0, 0).
    t.SetPosition(centre - (t.TransformPoint(c->center()) - t.position()));
    p.position = centre;
    p.rotation = rotation;
    // Without this the next sync would push the pose back into Bullet and wake the body every
    // step.
    p.seenVersion = t.version();
  }
}

namespace {

Vec3 VelocityOf(const ColliderProxy& p) {
  if (p.dynamic()) return p.preStepVelocity;
  if (p.kind == Kind::Kinematic) return FromBt(p.rigid()->getLinearVelocity());
  return {};
}

bool Overlapping(const btPersistentManifold& m) {
  // Bullet also keeps points that are still slightly apart, with a positive distance. A trigger
  // needs at least one that touches or overlaps.
  for (int i = 0; i < m.getNumContacts(); ++i)
    if (m.getContactPoint(i).getDistance() <= 0) return true;
  return false;
}

// As seen from body 0: Bullet's normal on B points towards A.
ContactData SolidContact(const btPersistentManifold& m, const ColliderProxy& a, const ColliderProxy& b) {
  ContactData data;
  data.relativeVelocity = VelocityOf(b) - VelocityOf(a);
  for (int i = 0; i < m.getNumContacts(); ++i) {
    const btManifoldPoint& pt = m.getContactPoint(i);
    Vec3 normal = FromBt(pt.m_normalWorldOnB);
    Vec3 onB = FromBt(pt.getPositionWorldOnB());
    // Half the distance along the normal lies midway between the surfaces: with B's point at
    // height 0, an upward normal and distance -0.02, the point is at -0.01.
    data.points.push_back({onB + normal * (pt.getDistance() / 2), normal, pt.getDistance()});
    data.impulse += normal * pt.getAppliedImpulse();
  }
  return data;
}

}  // namespace

void PhysicsWorld::CollectContacts() {
  contacts_->BeginStep();
  btCollisionDispatcher& dispatcher = bullet_->dispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    ColliderProxy* a = ProxyOf(m.getBody0());
    ColliderProxy* b = ProxyOf(m.getBody1());
    // Bullet can keep a manifold for a pair that is merely near, so one without points is no
    // contact.
    if (!a || !b || m.getNumContacts() == 0) continue;
    bool trigger = a->trigger || b->trigger;
    // Solid contacts count within Bullet's small contact margin, so resting bodies stay in touch.
    if (trigger && !Overlapping(m)) continue;
    contacts_->Touch(a->owner, b->owner, trigger, trigger ? ContactData{} : SolidContact(m, *a, *b));
  }
  // Callbacks run only here, after the loop, because they may change the world and with it the
  // manifold list.
  contacts_->EndStep();
}

// ---- ray casts ------------------------------------------------------------------------------

namespace {

constexpr float kFarthest = 1e6f;  // Bullet's tree wants a finite segment

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

template <class Visit>
class RayCallback : public btBroadphaseRayCallback {
 public:
  RayCallback(const Ray& ray, float reach, const RaycastOptions& options, Visit& visit)
      : ray_(ray), reach_(reach), options_(options), visit_(visit) {
    for (int i = 0; i < 3; ++i) {
      float d = i == 0 ? ray.direction.x : (i == 1 ? ray.direction.y : ray.direction.z);
      // Bullet's box test multiplies by the inverse direction. An axis with no movement gets a
      // huge value instead of a division by zero; -0.5 gives -2 and sets its sign flag.
      m_rayDirectionInverse[i] = d == 0 ? BT_LARGE_FLOAT : 1 / d;
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = reach;
  }

  bool process(const btBroadphaseProxy* proxy) override {
    auto* p = ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!p || (p->trigger && options_.triggers == QueryTriggerInteraction::Ignore)) return true;
    int layer = p->owner.gameObject().layer();
    // The range check comes first because shifting a 32-bit value by 32 or more is undefined.
    // Layer 3 tests bit 8 of the mask.
    if (layer < 0 || layer > 31 || !(options_.layerMask & (1u << layer))) return true;
    RaycastHit hit;
    // The broadphase only says that the ray meets the box; the collider's own test decides whether
    // there is a hit.
    if (p->owner.Raycast(ray_, reach_, hit)) visit_(std::move(hit));
    return true;
  }

 private:
  Ray ray_;
  float reach_;
  const RaycastOptions& options_;
  Visit& visit_;
};

}  // namespace

template <class Visit>
void PhysicsWorld::Query(const Ray& ray, float maxDistance, const RaycastOptions& options, Visit&& visit) {
  float length = ray.direction.Length();
  // The negated comparisons also reject NaN, so a bad ray yields no hits.
  if (!(length > 0) || !std::isfinite(length) || !Finite(ray.origin) || !(maxDistance > 0)) return;
  // Transforms may have moved since the last step, and their new poses must reach the broadphase
  // before the test.
  if (autoSyncTransforms) SyncTransforms();
  // With a unit direction, distances along the ray are world units: direction (0, 0, 10) with
  // maxDistance 5 reaches 5 units, not 50.
  Ray unit{ray.origin, ray.direction / length};
  float reach = std::fmin(maxDistance, kFarthest);
  RayCallback<Visit> callback(unit, reach, options, visit);
  bullet_->broadphase().rayTest(ToBt(unit.origin), ToBt(unit.GetPoint(reach)), callback);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, const RaycastOptions& options) {
  std::optional<RaycastHit> nearest;
  Query(ray, maxDistance, options, [&](RaycastHit&& hit) {
    // Every candidate is compared, since boxes are not visited in order of distance. On a tie the
    // first one found stays.
    if (!nearest || hit.distance < nearest->distance) nearest = std::move(hit);
  });
  return nearest;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, const RaycastOptions& options) {
  std::vector<RaycastHit> hits;
  Query(ray, maxDistance, options, [&](RaycastHit&& hit) { hits.push_back(std::move(hit)); });
  // Hits arrive in broadphase order, so they are sorted here; equal distances keep the order in
  // which they were found.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace engine
