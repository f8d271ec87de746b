#pragma once
// Base of the collider shapes. A collider follows its Transform (world pose and lossy scale) and
// takes part in the physics world while it is enabled on an active object. With a Rigidbody on
// the same object the collider is that body's shape and the Transform follows the simulation;
// without one it is static (moving it by its Transform teleports it).
//
// Limits worth knowing: a Rigidbody uses the first collider on its own object; further colliders
// on that object, and colliders on child objects, move with the Transform but never push the
// body. Triggers report any collider they overlap, with or without a Rigidbody on either side.
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class btCollisionShape;

namespace engine {

class ColliderProxy;
class PhysicsWorld;
class Rigidbody;
struct RaycastHit;

// A ray hit in the collider's own frame (rotation only; dimensions already scaled).
struct ShapeHit {
  float distance = 0;
  Vec3 normal;
  Vec2 uv;
};

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Offset of the shape from the object's origin, in the object's local space (scaled with it).
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);

  bool CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }
  Rigidbody* attachedRigidbody() const;

  // The ray against this collider alone, as the world last synchronised it. Unit direction.
  // A ray that starts inside the shape does not hit it.
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;

 protected:
  Collider();
  void Awake() final;
  void OnEnable() final;
  void OnDisable() final;

  // Subclasses call this when a dimension changes so the world rebuilds the shape.
  void ShapeChanged();
  // The Bullet shape at `scale` (absolute lossy scale), centred on the collider centre.
  virtual std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) const = 0;
  // Ray against the shape centred at the origin of its frame; unit `direction`.
  virtual bool IntersectLocal(Vec3 origin, Vec3 direction, Vec3 scale, ShapeHit& hit) const = 0;
  // Where the Bullet shape sits relative to the collider centre, in world units of the
  // collider's frame (a plane's thin slab lies just under its face).
  virtual Vec3 ShapeOffset() const { return {}; }

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  PhysicsWorld* world() const { return world_.Get(); }

  Ref<PhysicsWorld> world_;
  std::unique_ptr<ColliderProxy> proxy_;
  Vec3 center_;
  bool isTrigger_ = false;
};

}  // namespace engine
