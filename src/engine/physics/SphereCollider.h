#pragma once
// A sphere of `radius` around the collider centre; scaled by the largest axis of the object's
// scale, so it stays round.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) const override;
  bool IntersectLocal(Vec3 origin, Vec3 direction, Vec3 scale, ShapeHit& hit) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
