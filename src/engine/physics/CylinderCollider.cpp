/*
 * Supplies a cylinder in two forms: a Bullet shape for the simulation and an exact ray test for
 * queries. Both start from the same scaled radius, height and axis, so they describe the same
 * solid. Each setter stores its value and then reports the change through ShapeChanged.
 */
#include "engine/physics/CylinderCollider.h"

#include <BulletCollision/CollisionShapes/btCylinderShape.h>

#include "engine/physics/RayShapes.h"
#include "engine/physics/RoundShape.h"

namespace engine {

void CylinderCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CylinderCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CylinderCollider::SetDirection(Axis direction) {
  direction_ = direction;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CylinderCollider::CreateShape(Vec3 scale) const {
  RoundShape s = RoundShape::Scaled(direction_, radius_, height_, scale);
  float half = std::fmax(s.height / 2, 1e-4f);
  std::unique_ptr<btCylinderShape> shape;
  if (s.axis == 0) shape = std::make_unique<btCylinderShapeX>(btVector3(half, s.radius, s.radius));
  else if (s.axis == 2) shape = std::make_unique<btCylinderShapeZ>(btVector3(s.radius, s.radius, half));
  else shape = std::make_unique<btCylinderShape>(btVector3(s.radius, half, s.radius));
  // The margin shrinks with thin shapes: radius 0.5 and half 1 give min(0.04, 0.125) = 0.04, while
  // a disc with half 0.02 gets 0.005.
  shape->setMargin(std::fmin(0.04f, 0.25f * std::fmin(s.radius, half)));
  return shape;
}

bool CylinderCollider::IntersectLocal(Vec3 origin, Vec3 direction, Vec3 scale, ShapeHit& hit) const {
  RoundShape s = RoundShape::Scaled(direction_, radius_, height_, scale);
  return RayCylinder(origin, direction, s.axis, s.radius, s.height / 2, hit);
}

}  // namespace engine
