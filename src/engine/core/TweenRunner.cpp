/*
 * Advances a shared list of tween states by frame time: delay first, then the start capture, eased
 * steps and completion. Ending a single tween only clears its active flag, and the outermost Tick
 * removes inactive entries after its loop, so callbacks may add or kill tweens while the list is
 * being walked. Callbacks run through Guarded, which logs an exception instead of letting it break
 * the frame.
 */
#include "engine/core/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
template <class F>
bool Guarded(F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Log::Error(std::string("Tween ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("Tween ended by an exception");
  }
  return false;
}
}  // namespace

void TweenRunner::Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }

bool TweenRunner::TargetGone(const TweenState& t) {
  if (!t.hasTarget) return false;
  auto life = t.targetLife.lock();
  return !life || !*life;
}

void TweenRunner::Tick(float scaledDelta, float unscaledDelta) {
  ++depth_;
  const size_t n = tweens_.size();  // tweens made meanwhile start next frame
  for (size_t i = 0; i < n; ++i) {
    // The shared copy keeps the state alive and reachable even when a callback adds a tween and
    // the vector reallocates.
    auto t = tweens_[i];
    if (t->active) Step(*t, t->unscaled ? unscaledDelta : scaledDelta);
  }
  --depth_;
  // A nested Tick must not erase, because the outer loop still indexes up to its own n.
  if (depth_ == 0) std::erase_if(tweens_, [](auto& t) { return !t->active; });
}

void TweenRunner::Step(TweenState& t, float dt) {
  if (TargetGone(t)) {
    t.active = false;  // silently: the target is gone, nothing may touch it
    return;
  }
  if (t.delayElapsed < t.delay) {
    t.delayElapsed += dt;
    if (t.delayElapsed < t.delay) return;
    // Time beyond the delay goes into the animation: delay 0.2 with 0.15 elapsed and a dt of 0.1
    // leaves 0.05.
    dt = t.delayElapsed - t.delay;
  }
  if (!t.started) {
    t.started = true;
    if (t.capture && !Guarded(t.capture)) {
      t.active = false;
      return;
    }
  }
  t.elapsed += dt;
  const bool ended = t.elapsed >= t.duration;
  // With loops = 3, loopsDone 0 and 1 restart and 2 completes. A zero duration completes at once
  // even when looping forever, as fmod by zero would give NaN.
  if (ended && t.loops != 1 && (t.loops < 0 || t.loopsDone + 1 < t.loops) && t.duration > 0) {
    ++t.loopsDone;
    t.elapsed = std::fmod(t.elapsed, t.duration);
  } else if (ended) {
    if (t.apply && !Guarded([&] { t.apply(Evaluate(t.ease, 1)); })) {
      t.active = false;
      return;
    }
    Complete(t);
    return;
  }
  const float progress = t.duration > 0 ? t.elapsed / t.duration : 1;
  if (t.apply && !Guarded([&] { t.apply(Evaluate(t.ease, progress)); })) t.active = false;
}

void TweenRunner::Complete(TweenState& t) {
  t.active = false;
  // Moved out first, so the callback runs at most once and its captures are released afterwards.
  auto done = std::move(t.onComplete);
  t.onComplete = nullptr;
  if (done) Guarded(done);
}

void TweenRunner::Kill(TweenState& t, bool complete) {
  if (!t.active) return;
  if (!complete || TargetGone(t)) {
    t.active = false;
    return;
  }
  // A tween still in its delay has no start value yet, so it is captured before apply jumps to the
  // end.
  if (!t.started) {
    t.started = true;
    if (t.capture) Guarded(t.capture);
  }
  if (t.apply) Guarded([&] { t.apply(Evaluate(t.ease, 1)); });
  Complete(t);
}

int TweenRunner::Kill(const Object* target, bool complete) {
  int killed = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    auto t = tweens_[i];
    if (!t->active || !t->hasTarget || t->target != target) continue;
    Kill(*t, complete);
    ++killed;
  }
  return killed;
}

void TweenRunner::KillAll() {
  for (size_t i = 0; i < tweens_.size(); ++i) tweens_[i]->active = false;
  // Inside a Tick the entries stay, inactive, until its loop has finished.
  if (depth_ == 0) tweens_.clear();
}

int TweenRunner::activeCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->active; }));
}

}  // namespace engine
