#pragma once
// Pop-out and pop-in of scene objects, used when a room changes its look: a shrink overshoots
// to 110 % and falls to nothing (1.5 x duration), a growth rises from nothing past 110 % and
// settles (2 x duration). With onParent the direct children are animated instead of the object.
#include <functional>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

class AnimationObjectManager {
 public:
  using Done = std::function<void()>;
  // Hides the object at the end. An object already at scale zero is left alone and onComplete
  // never runs.
  static void Shrinked(engine::Transform& transform, float duration, bool onParent = false, Done onComplete = {});
  // Shows the object first.
  static void Growth(engine::Transform& transform, engine::Vec3 targetSize, float duration, bool onParent = false,
                     Done onComplete = {});

 private:
  static void ShrinkOne(engine::Transform& transform, float duration, Done onEnd);
  static void GrowOne(engine::Transform& transform, engine::Vec3 targetSize, float duration, Done onComplete);
};
