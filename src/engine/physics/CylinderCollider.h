#pragma once
// A flat-capped cylinder along a local axis, matching the render module's cylinder primitive
// by default (radius 0.5, height 2). A thin one serves as a disc.
#include "engine/physics/Axis.h"
#include "engine/physics/Collider.h"

namespace engine {

class CylinderCollider : public Collider {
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
