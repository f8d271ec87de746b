#pragma once
// The Bullet side of one collider: its shape, its collision object (a rigid body when the
// collider is a Rigidbody's shape) and the pose the world last pushed.
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btMotionState.h>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class btRigidBody;

namespace engine {

class Collider;
class Rigidbody;
class Transform;

class ColliderProxy {
 public:
  enum class Kind { Static, Kinematic, Dynamic };

  explicit ColliderProxy(Collider& owner);
  ~ColliderProxy();
  ColliderProxy(const ColliderProxy&) = delete;
  ColliderProxy& operator=(const ColliderProxy&) = delete;

  btRigidBody* rigid() const;
  bool dynamic() const { return kind == Kind::Dynamic; }

  // Static and kinematic solids never touch each other; a Rigidbody never touches its own
  // extra colliders or those of its children.
  static bool ShouldInteract(const ColliderProxy& a, const ColliderProxy& b);

  Collider& owner;
  const Transform& transform;  // the owner's, cached: ray casts check it for moves every time
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btMotionState> motion;  // kinematic bodies: the pose Bullet sweeps to
  std::unique_ptr<btCollisionObject> object;
  Ref<Rigidbody> body;  // the Rigidbody this was built for, if any
  Kind kind = Kind::Static;
  bool trigger = false;
  bool inWorld = false;
  bool rebuild = true;
  uint64_t seenVersion = 0;
  Vec3 scale{1, 1, 1};  // absolute lossy scale the shape was built at
  Vec3 position;        // collider centre, world
  Quat rotation;
  Vec3 preStepVelocity;
};

}  // namespace engine
