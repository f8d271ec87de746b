/*
 * Scales the radius in one helper shared by the Bullet sphere and the exact ray test, so contacts
 * and ray casts agree on the size.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/RayShapes.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

namespace {
float Scaled(float radius, Vec3 scale) { return std::fabs(radius) * MaxComponent(scale); }
}  // namespace

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vec3 scale) const {
  // Only the Bullet shape has a minimum radius; the ray test receives a zero radius as it is.
  return std::make_unique<btSphereShape>(std::fmax(Scaled(radius_, scale), 1e-4f));
}

bool SphereCollider::IntersectLocal(Vec3 origin, Vec3 direction, Vec3 scale, ShapeHit& hit) const {
  return RaySphere(origin, direction, Scaled(radius_, scale), hit);
}

}  // namespace engine
