#pragma once
// The physics system: one Bullet world for the engine's scene. Each fixed step it brings the
// colliders up to date with their Transforms, steps the simulation by the fixed delta (one
// sub-step), writes simulated poses back to the Transforms and then delivers trigger and
// collision callbacks (see PhysicsListener).
//
// Add it to the engine before or after the scene is built; colliders already in the scene are
// picked up. Ray casts see every collider as it stands now: moves made since the last step are
// taken into account (autoSyncTransforms).
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"

class btRigidBody;

namespace engine {

class BulletWorld;
class Collider;
class ColliderProxy;
class ContactTracker;
class Engine;
class GameObject;
class Rigidbody;

class PhysicsWorld final : public EngineSystem, public Object {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  void FixedStep(float fixedDeltaTime) override;
  // The scene is about to be torn down: no more callbacks, so none runs into a half-gone scene.
  void OnQuit() override;

  Vec3 gravity() const { return gravity_; }
  void SetGravity(Vec3 gravity);

  // Nearest hit along the ray, if any. The direction need not be unit; a zero or non-finite ray
  // hits nothing.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                    const RaycastOptions& options = {});
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                    const RaycastOptions& options = {}) {
    return Raycast(Ray{origin, direction}, maxDistance, options);
  }
  // Every collider the ray crosses, once each, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                     const RaycastOptions& options = {});
  std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                     const RaycastOptions& options = {}) {
    return RaycastAll(Ray{origin, direction}, maxDistance, options);
  }

  // Pushes Transform moves to the simulation now. Ray casts do it themselves unless
  // autoSyncTransforms is off (then it happens only at the fixed step and here).
  void SyncTransforms();
  bool autoSyncTransforms = true;

  int colliderCount() const;  // colliders taking part right now

 private:
  friend class Collider;
  friend class Rigidbody;

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Enable(Collider& collider);   // OnEnable: join at once, so ray casts see it
  void Disable(Collider& collider);  // OnDisable: leave at once, with exits
  void Refresh(GameObject& object);  // a Rigidbody came or went
  btRigidBody* BodyOf(const Rigidbody& body);
  void RebuildBody(const Rigidbody& body);    // mass or kind changed
  void ConfigureBody(const Rigidbody& body);  // gravity, drag or constraints changed
  void Configure(ColliderProxy& proxy);

  void SyncFull(Collider& collider);
  void SyncPose(Collider& collider);
  void Rebuild(Collider& collider, Rigidbody* body);
  void Insert(ColliderProxy& proxy);
  void Extract(ColliderProxy& proxy);
  void Withdraw(Collider& collider);
  void ReadPose(Collider& collider);
  void PushPose(Collider& collider);
  void WakePartners(const Collider& collider);
  void ApplyMoves();
  void WriteBack();
  void CollectContacts();
  void CompactRegistry();
  template <class Visit>
  void Query(const Ray& ray, float maxDistance, const RaycastOptions& options, Visit&& visit);

  Engine& engine_;
  Vec3 gravity_{0, -9.81f, 0};
  std::unique_ptr<BulletWorld> bullet_;
  std::unique_ptr<ContactTracker> contacts_;
  std::vector<Collider*> colliders_;  // registered; null slots are compacted at the next step
  bool registryHasHoles_ = false;
};

}  // namespace engine
