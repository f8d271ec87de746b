#pragma once
// Fluent tweens. A tween animates one float (or a vector through several) from its value at
// start (after the delay) to an end value; setters are fluent on the returned handle:
//   Tweens::Move(t, {0, 1, 0}, 0.5f).SetDelay(0.2f).SetEase(Ease::OutBack).OnComplete([]{...});
// A tween whose target object is destroyed ends silently. Kill(target) ends every tween of it.
// Tweens ease OutQuad unless told otherwise, and start in the update pass of the frame they are
// made in (or the next one, when made after the tween pass).
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;
struct TweenState;  // defined by the tween runner

enum class Ease {
  Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine, InBack, OutBack, InOutBack, OutBounce, OutElastic
};
float Evaluate(Ease ease, float t);

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> s) : state_(std::move(s)) {}
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  Tween& SetUpdate(bool unscaledTime);  // true: runs on real time, ignores timeScale
  Tween& SetLoops(int loops);           // -1 forever; yoyo not needed by the game
  Tween& SetTarget(const Object* target);
  Tween& OnComplete(std::function<void()> done);
  void Kill(bool complete = false);
  bool IsActive() const;

 private:
  std::shared_ptr<TweenState> state_;
};

class Tweens {
 public:
  // The general form: get is read once when the tween starts, set runs every step.
  static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
  static Tween ToVec3(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
  // A wait: only its delay and completion matter.
  static Tween Delay(float seconds);

  static Tween Move(Transform& t, Vec3 world, float duration);
  static Tween LocalMove(Transform& t, Vec3 local, float duration);
  static Tween Scale(Transform& t, Vec3 scale, float duration);
  static Tween Scale(Transform& t, float scale, float duration) { return Scale(t, Vec3{scale, scale, scale}, duration); }
  static Tween Rotate(Transform& t, Vec3 eulerDegrees, float duration);
  static Tween LocalRotate(Transform& t, Vec3 eulerDegrees, float duration);
  // Overshoots by `punch` and springs back to the starting scale.
  static Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

  // Ends every tween whose target is `target` (without completing unless asked).
  static int Kill(const Object* target, bool complete = false);
  static int ActiveCount();
};

}  // namespace engine
