/*
 * Turns one rectangle, scaled by the object's X and Z, into a thin Bullet box for contacts and an
 * exact one-sided face for ray casts.
 */
#include "engine/physics/PlaneCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/RayShapes.h"

namespace engine {

void PlaneCollider::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

namespace {
Vec2 Half(Vec2 size, Vec3 scale) { return {std::fabs(size.x) * scale.x / 2, std::fabs(size.y) * scale.z / 2}; }
}  // namespace

std::unique_ptr<btCollisionShape> PlaneCollider::CreateShape(Vec3 scale) const {
  Vec2 half = Half(size_, scale);
  constexpr float kHalfThickness = kSlabThickness / 2;
  // A plane of zero width still gets a box 0.02 wide, while the ray test keeps the unraised half
  // sizes.
  auto shape = std::make_unique<btBoxShape>(
      btVector3(std::fmax(half.x, kHalfThickness), kHalfThickness, std::fmax(half.y, kHalfThickness)));
  shape->setMargin(kHalfThickness / 4);
  return shape;
}

bool PlaneCollider::IntersectLocal(Vec3 origin, Vec3 direction, Vec3 scale, ShapeHit& hit) const {
  return RayPlane(origin, direction, Half(size_, scale), hit);
}

}  // namespace engine
