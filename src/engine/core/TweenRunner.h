#pragma once
// Steps every tween of the engine once per frame, in the update pass, after routines.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Tween.h"

namespace engine {

struct TweenState {
  std::function<void()> capture;      // reads the start value when the delay has passed
  std::function<void(float)> apply;   // eased progress: 0 at the start, 1 at the end (may overshoot)
  std::function<void()> onComplete;
  const Object* target = nullptr;
  std::weak_ptr<bool> targetLife;
  bool hasTarget = false;
  float duration = 0;
  float delay = 0;
  float delayElapsed = 0;
  float elapsed = 0;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  int loops = 1;
  int loopsDone = 0;
  bool started = false;
  bool active = true;
};

class TweenRunner {
 public:
  void Add(std::shared_ptr<TweenState> tween);
  void Tick(float scaledDelta, float unscaledDelta);
  int Kill(const Object* target, bool complete);
  void KillAll();
  int activeCount() const;

  // Ends one tween; with `complete` it jumps to its end value and completes.
  static void Kill(TweenState& tween, bool complete);

 private:
  static bool TargetGone(const TweenState& tween);
  static void Step(TweenState& tween, float dt);
  static void Complete(TweenState& tween);
  std::vector<std::shared_ptr<TweenState>> tweens_;
  int depth_ = 0;
};

}  // namespace engine
