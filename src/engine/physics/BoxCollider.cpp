/*
 * Supplies a box as a Bullet shape for simulation and as an exact ray test, both from the same
 * scaled size.
 */
#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/RayShapes.h"

namespace engine {

namespace {
constexpr float kMinHalf = 1e-4f;
}

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  ShapeChanged();
}

// Half extents have a floor, so a zero size still yields a shape. A half extent of 0.05 gets a
// margin of 0.0125; 0.5 is capped at 0.04.
std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vec3 scale) const {
  Vec3 half = Scale(Abs(size_), scale) * 0.5f;
  half = {std::fmax(half.x, kMinHalf), std::fmax(half.y, kMinHalf), std::fmax(half.z, kMinHalf)};
  auto shape = std::make_unique<btBoxShape>(ToBt(half));
  // Bullet's default margin would round off, or swallow, small boxes.
  shape->setMargin(std::fmin(0.04f, 0.25f * MinComponent(half)));
  return shape;
}

// No floor here: a flat box stays flat to rays.
bool BoxCollider::IntersectLocal(Vec3 origin, Vec3 direction, Vec3 scale, ShapeHit& hit) const {
  return RayBox(origin, direction, Scale(Abs(size_), scale) * 0.5f, hit);
}

}  // namespace engine
