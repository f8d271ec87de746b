#pragma once
// A box of `size` (local units, scaled by the object) around the collider centre.
//
// Texture coordinates of a hit: each face runs 0..1 in u and v, as seen from outside the box
// with +Y up on the side faces: -Z face u along +X; +Z face u along -X; +X face u along +Z;
// -X face u along -Z; v along +Y on all four. Top (+Y): u along +X, v along +Z. Bottom (-Y):
// u along +X, v along -Z.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vec3 size() const { return size_; }
  void SetSize(Vec3 size);

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) const override;
  bool IntersectLocal(Vec3 origin, Vec3 direction, Vec3 scale, ShapeHit& hit) const override;

 private:
  Vec3 size_{1, 1, 1};
};

}  // namespace engine
