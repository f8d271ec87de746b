/*
 * Tells which kind of Bullet object a proxy holds and decides which pairs of proxies may meet. The
 * test for a body's own parts runs before the trigger test, so a Rigidbody's child trigger never
 * reports its parent.
 */
#include "engine/physics/ColliderProxy.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ColliderProxy::ColliderProxy(Collider& owner) : owner(owner), transform(owner.transform()) {}

// Members die in reverse order of declaration, so the Bullet object goes before the motion state
// and shape it points to.
ColliderProxy::~ColliderProxy() = default;

btRigidBody* ColliderProxy::rigid() const {
  return kind == Kind::Static ? nullptr : static_cast<btRigidBody*>(object.get());
}

namespace {

// True when `part` belongs to the simulated body of `owner` without being its shape.
bool PartOf(const ColliderProxy& part, const ColliderProxy& owner) {
  if (!owner.dynamic()) return false;
  Rigidbody* body = owner.body.Get();
  if (!body) return false;
  const Transform& self = part.owner.transform();
  return &self == &body->transform() || self.IsChildOf(&body->transform());
}

}  // namespace

bool ColliderProxy::ShouldInteract(const ColliderProxy& a, const ColliderProxy& b) {
  if (PartOf(a, b) || PartOf(b, a)) return false;
  if (a.trigger || b.trigger) return true;
  return a.dynamic() || b.dynamic();
}

}  // namespace engine
