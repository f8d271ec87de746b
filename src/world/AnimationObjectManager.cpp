/*
 * Animates scale in two chained tweens, the second started by the first one's completion. Shrinked
 * and Growth decide whether the object or its direct children move, then leave the tweening to
 * ShrinkOne and GrowOne. The callbacks hold Refs rather than pointers, because an object can be
 * destroyed before its tween ends.
 */
#include "world/AnimationObjectManager.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"

namespace {

bool IsZero(engine::Vec3 s) { return s == engine::Vec3::Zero(); }

}  // namespace

void AnimationObjectManager::ShrinkOne(engine::Transform& transform, float duration, Done onEnd) {
  // Ends tweens tied to this transform, so a shrink and a growth never pull at the same scale.
  // SetTarget below creates that tie and must stay on both steps.
  engine::Tweens::Kill(&transform);
  engine::Ref<engine::Transform> ref(&transform);
  const engine::Vec3 start = transform.localScale();
  // With a duration of 0.4, the swell takes 0.2 and the fall 0.4.
  engine::Tweens::Scale(transform, start * 1.1f, duration / 2)
      .SetTarget(&transform)
      .OnComplete([ref, duration, onEnd = std::move(onEnd)] {
        engine::Transform* t = ref.Get();
        if (!t) return;
        engine::Tweens::Scale(*t, engine::Vec3::Zero(), duration).SetTarget(t).OnComplete([onEnd] {
          if (onEnd) onEnd();
        });
      });
}

void AnimationObjectManager::GrowOne(engine::Transform& transform, engine::Vec3 targetSize, float duration,
                                     Done onComplete) {
  transform.SetLocalScale(engine::Vec3::Zero());
  engine::Tweens::Kill(&transform);
  engine::Ref<engine::Transform> ref(&transform);
  engine::Tweens::Scale(transform, targetSize * 1.1f, duration)
      .SetTarget(&transform)
      .OnComplete([ref, targetSize, duration, onComplete = std::move(onComplete)] {
        engine::Transform* t = ref.Get();
        if (!t) return;
        engine::Tweens::Scale(*t, targetSize, duration).SetTarget(t).OnComplete([onComplete] {
          if (onComplete) onComplete();
        });
      });
}

void AnimationObjectManager::Shrinked(engine::Transform& transform, float duration, bool onParent, Done onComplete) {
  engine::Ref<engine::GameObject> self(&transform.gameObject());
  if (!onParent) {
    if (IsZero(transform.localScale())) return;
    ShrinkOne(transform, duration, [self, onComplete = std::move(onComplete)] {
      if (onComplete) onComplete();
      if (auto* o = self.Get()) o->SetActive(false);
    });
    return;
  }
  bool first = true;
  // Walks a copy, so a change to the child list cannot upset the loop.
  for (engine::Transform* child : std::vector<engine::Transform*>(transform.children())) {
    if (IsZero(child->localScale())) continue;
    engine::Ref<engine::GameObject> kid(&child->gameObject());
    // Only the first child that is animated carries the callback, so it runs once however many
    // children there are. If none is animated, it does not run.
    Done carried = first ? std::move(onComplete) : Done{};
    first = false;
    ShrinkOne(*child, duration, [self, kid, carried = std::move(carried)] {
      if (carried) carried();
      if (auto* o = kid.Get()) o->SetActive(false);
      if (auto* o = self.Get()) o->SetActive(false);
    });
  }
}

void AnimationObjectManager::Growth(engine::Transform& transform, engine::Vec3 targetSize, float duration,
                                    bool onParent, Done onComplete) {
  transform.gameObject().SetActive(true);
  if (!onParent) {
    // Nothing to grow: the object has been activated, but onComplete does not run.
    if (IsZero(transform.localScale()) && IsZero(targetSize)) return;
    GrowOne(transform, targetSize, duration, std::move(onComplete));
    return;
  }
  bool first = true;
  for (engine::Transform* child : std::vector<engine::Transform*>(transform.children())) {
    // Read before GrowOne sets the scale to zero. Children return to their own size, and
    // targetSize is not used on this path.
    const engine::Vec3 remembered = child->localScale();
    child->gameObject().SetActive(true);
    GrowOne(*child, remembered, duration, first ? std::move(onComplete) : Done{});
    first = false;
  }
}
