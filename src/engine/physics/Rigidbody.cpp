/*
 * Keeps a body's settings and applies them to a Bullet body obtained from the physics world
 * through the object's collider. Mass and kind changes ask the world for a rebuild, while gravity,
 * drag and constraint changes ask it to reconfigure; without a world only the stored values
 * change. Velocities set while there is no body are held as pending values, which the getters
 * return until a body is found.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr float kMinMass = 1e-4f;

// One infinite or NaN number spreads through the solver to every body it touches, and the
// Transforms that follow them then draw nothing; such a push is refused where it comes in.
bool Accepts(Vec3 v, const char* what) {
  if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) return true;
  Log::Warning(std::string("Physics: a non-finite ") + what + " was refused");
  return false;
}
}

Collider* Rigidbody::shape() const { return gameObject().GetComponent<Collider>(); }

PhysicsWorld* Rigidbody::world() const {
  Collider* c = shape();
  return c ? c->world() : nullptr;
}

// The pointer is fetched for each use and not kept in a member, so a rebuild leaves no stale one
// behind here.
btRigidBody* Rigidbody::Body() const {
  PhysicsWorld* w = world();
  return w ? w->BodyOf(*this) : nullptr;
}

void Rigidbody::Rebuild() const {
  if (PhysicsWorld* w = world()) w->RebuildBody(*this);
}

void Rigidbody::Reconfigure() const {
  if (PhysicsWorld* w = world()) w->ConfigureBody(*this);
}

void Rigidbody::Awake() {
  if (PhysicsWorld* w = world()) w->Refresh(gameObject());
}

void Rigidbody::OnDestroy() {
  if (PhysicsWorld* w = world()) w->Refresh(gameObject());
}

void Rigidbody::SetMass(float mass) {
  // Zero and negative masses become 0.0001, which keeps the division by mass in AddForce defined;
  // a non-finite mass leaves the old one in place.
  mass_ = std::isfinite(mass) ? std::max(mass, kMinMass) : mass_;
  Rebuild();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  // Setting the same kind again must not cost a rebuild.
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  Rebuild();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  Reconfigure();
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag;
  Reconfigure();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  Reconfigure();
}

void Rigidbody::SetConstraints(uint32_t constraints) {
  constraints_ = constraints;
  Reconfigure();
}

Vec3 Rigidbody::velocity() const {
  btRigidBody* b = Body();
  return b ? FromBt(b->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (kinematic_ || !Accepts(velocity, "velocity")) return;
  if (btRigidBody* b = Body()) {
    b->setLinearVelocity(ToBt(velocity));
    // Setting a velocity does not wake a sleeping Bullet body, and a sleeping body is not moved,
    // so it is activated explicitly.
    b->activate(true);
  } else {
    pendingVelocity_ = velocity;
  }
}

Vec3 Rigidbody::angularVelocity() const {
  btRigidBody* b = Body();
  return b ? FromBt(b->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  if (kinematic_ || !Accepts(velocity, "angular velocity")) return;
  if (btRigidBody* b = Body()) {
    b->setAngularVelocity(ToBt(velocity));
    b->activate(true);
  } else {
    pendingAngularVelocity_ = velocity;
  }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (kinematic_ || !Accepts(force, "force")) return;
  btRigidBody* b = Body();
  // An impulse is stored as the velocity it would cause: 10 on a mass of 2 adds 5.
  if (!b) {
    // Without a body only the immediate modes can be kept for later.
    if (mode == ForceMode::Impulse) pendingVelocity_ += force / mass_;
    if (mode == ForceMode::VelocityChange) pendingVelocity_ += force;
    return;
  }
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(ToBt(force)); break;
    // Bullet divides forces by mass, so multiplying first cancels that: an acceleration of 3 on a
    // mass of 4 is applied as a force of 12.
    case ForceMode::Acceleration: b->applyCentralForce(ToBt(force * mass_)); break;
    case ForceMode::Impulse: b->applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + ToBt(force)); break;
  }
  b->activate(true);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  if (kinematic_ || !Accepts(torque, "torque")) return;
  btRigidBody* b = Body();
  // Torques have no pending form, so without a body they are dropped in every mode.
  if (!b) return;
  float step = engine().time().fixedDeltaTime;
  switch (mode) {
    case ForceMode::Force: b->applyTorque(ToBt(torque)); break;
    // Adding one step's worth of spin directly avoids needing the inertia: 10 rad/s^2 at a step of
    // 0.02 adds 0.2 rad/s.
    case ForceMode::Acceleration: b->setAngularVelocity(b->getAngularVelocity() + ToBt(torque * step)); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(ToBt(torque)); break;
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + ToBt(torque)); break;
  }
  b->activate(true);
}

// Only records the target, so the position read back does not change here, and a second call
// before the target is used replaces the first.
void Rigidbody::MovePosition(Vec3 position) { movePosition_ = position; }

void Rigidbody::MoveRotation(Quat rotation) { moveRotation_ = rotation; }

bool Rigidbody::IsSleeping() const {
  btRigidBody* b = Body();
  // An object without a body counts as not sleeping.
  return b && !b->isActive();
}

void Rigidbody::WakeUp() {
  if (btRigidBody* b = Body()) b->activate(true);
}

}  // namespace engine
