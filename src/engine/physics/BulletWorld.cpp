#include "engine/physics/BulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ColliderProxy.h"

namespace engine {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  auto* pa = static_cast<const ColliderProxy*>(static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer());
  auto* pb = static_cast<const ColliderProxy*>(static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer());
  return pa && pb && ColliderProxy::ShouldInteract(*pa, *pb);
}

namespace {

// Bullet's default pools hold 4096 contact manifolds and algorithms up front (4.4 MB); a studio
// has a few dozen touching pairs at a time, and a pool that runs out takes more from the heap.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>(SmallPools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get())) {
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
}

BulletWorld::~BulletWorld() = default;

}  // namespace engine
