/*
 * Ties a collider component to the physics world through its proxy. Lifecycle hooks pass on
 * registration and enabling, while setters only mark the proxy, so changes take effect when the
 * world next synchronises. Raycast reads the proxy's pose, not the Transform.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
  if (PhysicsWorld* w = world()) w->Unregister(*this);
}

void Collider::Awake() {
  if (PhysicsWorld* w = engine().Get<PhysicsWorld>()) w->Register(*this);
}

void Collider::OnEnable() {
  if (PhysicsWorld* w = world()) w->Enable(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* w = world()) w->Disable(*this);
}

// An unchanged value returns early and spares a rebuild.
void Collider::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(Vec3 center) {
  center_ = center;
  // The largest uint64_t serves as a version no real pose is expected to have.
  if (proxy_) proxy_->seenVersion = ~uint64_t{0};  // re-read the pose at the next sync
}

void Collider::ShapeChanged() {
  if (proxy_) proxy_->rebuild = true;
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponent<Rigidbody>(); }

// Rotating the ray without scaling it keeps local distances in world units, so they compare
// directly with maxDistance. `hit` is written only on success.
bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  const ColliderProxy* p = proxy_.get();
  if (!p || !p->inWorld) return false;
  Quat toLocal = p->rotation.Inverse();
  ShapeHit local;
  if (!IntersectLocal(toLocal * (ray.origin - p->position), toLocal * ray.direction, p->scale, local)) return false;
  if (local.distance > maxDistance) return false;
  hit.distance = local.distance;
  hit.point = ray.GetPoint(local.distance);
  hit.normal = p->rotation * local.normal;
  hit.textureCoord = local.uv;
  hit.collider.Reset(const_cast<Collider*>(this));
  return true;
}

}  // namespace engine
