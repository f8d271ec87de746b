#pragma once
// A capsule along a local axis: `height` is the whole length, caps included (never less than
// two radii). The radius scales with the larger of the two other axes of the object's scale.
#include "engine/physics/Axis.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  Axis direction() const { return direction_; }
  void SetDirection(Axis direction);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) const override;
  bool IntersectLocal(Vec3 origin, Vec3 direction, Vec3 scale, ShapeHit& hit) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Axis direction_ = Axis::Y;
};

}  // namespace engine
