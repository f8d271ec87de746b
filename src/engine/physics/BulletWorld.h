#pragma once
// The Bullet objects behind PhysicsWorld, built and torn down in the order Bullet needs.
#include <memory>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine {

// Decides which broadphase pairs reach the narrow phase: see ColliderProxy::ShouldInteract.
class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

class BulletWorld {
 public:
  BulletWorld();
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
  btBroadphaseInterface& broadphase() { return *broadphase_; }
  btCollisionDispatcher& dispatcher() { return *dispatcher_; }

 private:
  std::unique_ptr<btCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  PairFilter filter_;
};

}  // namespace engine
