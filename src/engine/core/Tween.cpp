/*
 * Turns animation requests into tween states and hands them to the engine's runner. A value tween
 * carries a capture function that reads the start value and an apply function that writes the
 * value for a given progress; the two share the start through a shared pointer. The returned
 * handle points at the same state, so chained setters still configure the tween after it was
 * handed over. Evaluate supplies the curves that shape progress.
 */
#include "engine/core/Tween.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TweenRunner.h"

namespace engine {

namespace {

// Four parabola pieces that meet at height 1 at the cuts 1/d, 2/d and 2.5/d, since n equals d
// squared. At t = 0.5 the second applies: t becomes about -0.045 and the result about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Sets how far the Back eases overshoot: InBack dips to about -0.1 near t = 0.42 and OutBack peaks
// at about 1.1 near t = 0.58, so results can leave the range 0 to 1.
constexpr float kBack = 1.70158f;

}  // namespace

float Evaluate(Ease ease, float t) {
  // Both ends are pinned exactly, which the formulas alone do not ensure: OutElastic would give
  // about 1.0005 at t = 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c = kBack * 1.525f;
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic:
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
  }
  return t;
}

Tween& Tween::SetDelay(float seconds) {
  if (state_) state_->delay = seconds;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (state_) state_->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetLoops(int loops) {
  if (state_) state_->loops = loops;
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  if (!state_) return *this;
  state_->target = target;
  // Kept beside the life token so that a target that has died can be told from none having been
  // set; a null target clears both.
  state_->hasTarget = target != nullptr;
  state_->targetLife = target ? target->LifeToken() : std::weak_ptr<bool>{};
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> done) {
  if (state_) state_->onComplete = std::move(done);
  return *this;
}

void Tween::Kill(bool complete) {
  if (state_) TweenRunner::Kill(*state_, complete);
}

bool Tween::IsActive() const { return state_ && state_->active; }

namespace {

Tween Launch(std::shared_ptr<TweenState> s) {
  Engine* engine = Engine::Current();
  if (!engine) {
    Log::Warning("Tween made without an engine; it will not run");
    // The handle still gets a state, so chained setters work, but IsActive reports false.
    s->active = false;
  } else {
    engine->tweens().Add(s);
  }
  return Tween(std::move(s));
}

// The start value is read when the tween starts (after its delay), not when it is made.
template <class V>
Tween Between(std::function<V()> get, std::function<void(V)> set, V end, float duration) {
  auto s = std::make_shared<TweenState>();
  auto start = std::make_shared<V>();
  s->capture = [get = std::move(get), start] { *start = get(); };
  s->apply = [set = std::move(set), start, end](float e) { set(Lerp(*start, end, e)); };
  s->duration = duration;
  return Launch(std::move(s));
}

Tween Turn(Transform& t, Quat end, float duration, bool local) {
  auto s = std::make_shared<TweenState>();
  auto start = std::make_shared<Quat>();
  // Both closures hold t by reference, which is why SetTarget below records t's life token with
  // the tween.
  s->capture = [&t, start, local] { *start = local ? t.localRotation() : t.rotation(); };
  s->apply = [&t, start, end, local](float e) {
    const Quat q = Slerp(*start, end, e);
    local ? t.SetLocalRotation(q) : t.SetRotation(q);
  };
  s->duration = duration;
  return Launch(std::move(s)).SetTarget(&t);
}

}  // namespace

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return Between<float>(std::move(get), std::move(set), end, duration);
}

Tween Tweens::ToVec3(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
  return Between<Vec3>(std::move(get), std::move(set), end, duration);
}

Tween Tweens::Delay(float seconds) {
  auto s = std::make_shared<TweenState>();
  s->delay = seconds;
  return Launch(std::move(s));
}

Tween Tweens::Move(Transform& t, Vec3 world, float duration) {
  // The goal is turned into a local position on each step, so it stays a world position even if
  // the parent moves meanwhile.
  return ToVec3([&t] { return t.position(); }, [&t](Vec3 v) { t.SetPosition(v); }, world, duration).SetTarget(&t);
}

Tween Tweens::LocalMove(Transform& t, Vec3 local, float duration) {
  return ToVec3([&t] { return t.localPosition(); }, [&t](Vec3 v) { t.SetLocalPosition(v); }, local, duration)
      .SetTarget(&t);
}

Tween Tweens::Scale(Transform& t, Vec3 scale, float duration) {
  return ToVec3([&t] { return t.localScale(); }, [&t](Vec3 v) { t.SetLocalScale(v); }, scale, duration)
      .SetTarget(&t);
}

Tween Tweens::Rotate(Transform& t, Vec3 eulerDegrees, float duration) {
  // The end is a pose, not a count of turns: 360 degrees ends at the same rotation as 0.
  return Turn(t, Quat::Euler(eulerDegrees), duration, false);
}

Tween Tweens::LocalRotate(Transform& t, Vec3 eulerDegrees, float duration) {
  return Turn(t, Quat::Euler(eulerDegrees), duration, true);
}

// A decaying oscillation around the starting scale: the first swing reaches `punch`, swings
// the other way are scaled by `elasticity`, and it settles back exactly at the start.
Tween Tweens::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  auto s = std::make_shared<TweenState>();
  auto start = std::make_shared<Vec3>();
  const float swings = static_cast<float>(vibrato > 0 ? vibrato : 1);
  s->capture = [&t, start] { *start = t.localScale(); };
  s->apply = [&t, start, punch, swings, elasticity](float p) {
    // With vibrato 4, elasticity 0.5, punch 0.2 and start 1: at p = 0.125 the wave is 1 and amount
    // 0.875, giving a scale of 1.175; at p = 0.375 the wave is -1 and amount -0.3125, giving
    // 0.9375.
    const float wave = std::sin(p * swings * kPi);
    const float amount = (1 - p) * (wave >= 0 ? wave : wave * elasticity);
    t.SetLocalScale(p >= 1 ? *start : *start + punch * amount);
  };
  s->duration = duration;
  // Linear progress keeps the swings evenly spaced in time; the damping is already in the formula.
  s->ease = Ease::Linear;
  return Launch(std::move(s)).SetTarget(&t);
}

int Tweens::Kill(const Object* target, bool complete) {
  Engine* engine = Engine::Current();
  // A null target gives 0 without asking the runner, so it cannot be used to end tweens made
  // without a target.
  return engine && target ? engine->tweens().Kill(target, complete) : 0;
}

int Tweens::ActiveCount() {
  Engine* engine = Engine::Current();
  return engine ? engine->tweens().activeCount() : 0;
}

}  // namespace engine
