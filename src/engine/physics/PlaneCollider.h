#pragma once
// A flat rectangle in the local XZ plane facing +Y, `size` wide along X and deep along Z. Rays
// hit it from the front only (from +Y), as its rendered face is seen. For bodies that land on it
// it is a thin slab just under the face.
//
// Texture coordinates of a hit: u = 0 at the -X edge to 1 at +X, v = 0 at the -Z edge to 1 at
// +Z (the top face of a box, as BoxCollider lays it out).
#include "engine/physics/Collider.h"

namespace engine {

class PlaneCollider : public Collider {
 public:
  static constexpr float kSlabThickness = 0.02f;

  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) const override;
  bool IntersectLocal(Vec3 origin, Vec3 direction, Vec3 scale, ShapeHit& hit) const override;
  Vec3 ShapeOffset() const override { return {0, -kSlabThickness / 2, 0}; }

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
