#include "engine/physics/BulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ColliderProxy.h"

namespace engine {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  auto* pa = static_cast<const ColliderProxy*>(static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer());
  auto* pb = static_cast<const ColliderProxy*>(static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer());
  return pa && pb && ColliderProxy::ShouldInteract(*pa, *pb);
}

BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          configuration_.get())) {
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
}

BulletWorld::~BulletWorld() = default;

}  // namespace engine
