/*
 * Turns radius, height and axis into a Bullet capsule and a matching ray test. Both go through
 * RoundShape::Scaled and Segment, so simulation and raycasts agree on the dimensions; the setters
 * only flag the shape for rebuilding.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/physics/RayShapes.h"
#include "engine/physics/RoundShape.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis direction) {
  direction_ = direction;
  ShapeChanged();
}

namespace {
// Length of the straight part between the two cap centres.
float Segment(const RoundShape& s) { return std::fmax(s.height - 2 * s.radius, 0.0f); }
}  // namespace

// Bullet's height leaves out the caps: radius 0.5 and height 2 give a segment of 1, while height
// 0.8 gives 0, a sphere. Bullet's plain capsule stands along Y.
std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vec3 scale) const {
  RoundShape s = RoundShape::Scaled(direction_, radius_, height_, scale);
  if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(s.radius, Segment(s));
  if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(s.radius, Segment(s));
  return std::make_unique<btCapsuleShape>(s.radius, Segment(s));
}

// RayCapsule takes half the segment, measured from the centre.
bool CapsuleCollider::IntersectLocal(Vec3 origin, Vec3 direction, Vec3 scale, ShapeHit& hit) const {
  RoundShape s = RoundShape::Scaled(direction_, radius_, height_, scale);
  return RayCapsule(origin, direction, s.axis, s.radius, Segment(s) / 2, hit);
}

}  // namespace engine
