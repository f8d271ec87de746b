/*
 * Lets the player drag the waiting ball and throws it on release. A press fixes a drag plane and
 * clears the old readings; each drag moves the ball, records samples and watches for circling that
 * arms a curve; the release turns the latest movement into a velocity or sends the ball back to
 * its hop. A throw gives up currentBall and asks for a new one, which arrives after the next fixed
 * step. Dragging works before the game has started, but throwing does not.
 */
#include "minigames/throwing/ThrowBall.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "minigames/PointerDrag.h"
#include "minigames/throwing/Ball.h"

namespace {

engine::Ref<ThrowBall> instance;

constexpr float kSpinStep = 40;       // degrees per moving frame, for the controller that spins
constexpr float kSpinDownSeconds = 0.5f;
constexpr float kSpunDownSpeed = 100;
constexpr int kCurveSparks = 4;       // per frame while a curve is armed

bool Finite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

engine::Vec3 ClampAxes(engine::Vec3 v, engine::Vec3 lo, engine::Vec3 hi) {
  return {engine::Clamp(v.x, lo.x, hi.x), engine::Clamp(v.y, lo.y, hi.y), engine::Clamp(v.z, lo.z, hi.z)};
}

}  // namespace

ThrowBall* ThrowBall::Instance() { return instance.Get(); }

void ThrowBall::Awake() { instance.Reset(this); }

void ThrowBall::OnDestroy() {
  // Another controller may have taken the slot in its Awake, so it is cleared only if it still
  // points here.
  if (instance.Get() == this) instance.Reset();
}

void ThrowBall::Start() {
  if (settings) rotationSpeed = settings->rotationSpeed;
  // Spawning happens either here, once, or in OnEnable on each enabling, as the settings choose,
  // so the first ball is not requested twice.
  if (!settings || !settings->spawnsOnEnable) SpawnBall();
}

void ThrowBall::OnEnable() {
  if (settings && settings->spawnsOnEnable) SpawnBall();
}

void ThrowBall::SpawnBall() {
  // Several requests before the next fixed step become one ball.
  if (spawnPending_) return;
  spawnPending_ = true;
  StartRoutine(SpawnAfterStep());
}

engine::Routine ThrowBall::SpawnAfterStep() {
  co_await engine::NextFixedStep{};
  spawnPending_ = false;
  // Replaces a ball still waiting in the hand. A thrown one is not touched, because Throw has
  // already let go of it.
  if (Ball* old = currentBall.Get()) old->gameObject().Destroy();
  currentBall.Reset();
  engine::Transform* station = transform().parent();
  if (!ball || !station) co_return;
  Ball* made = ball(*station);
  if (!made) co_return;
  made->transform().SetLocalPosition(ballAt);
  made->transform().SetLocalRotation(engine::Quat::Identity());
  // Ball::OnEnable records whatever local position it finds, so the real resting place is written
  // over it.
  made->initialPosition = ballAt;
  made->controller.Reset(this);
  made->target = target;
  // In the hand the ball must not hit anything; Ball::Launch switches the collider on.
  if (engine::Collider* c = made->collider.Get()) c->SetEnabled(false);
  currentBall.Reset(made);
}

engine::Vec3 ThrowBall::PlanePoint() const {
  const engine::Camera* camera = engine::Camera::main();
  const engine::Input* input = PointerDrag::Pointer(engine());
  if (!camera || !input) return planePoint_;
  const engine::Ray ray = camera->ScreenPointToRay(input->mousePosition());
  const float facing = engine::Dot(ray.direction, planeNormal_);
  if (std::fabs(facing) < 1e-6f) return planePoint_;
  // Ray and plane intersection: if the plane is 10 units ahead along its normal and the ray's
  // facing is 0.8, the point lies 10 / 0.8 = 12.5 along the ray. A ray nearly parallel to the
  // plane was turned away above, which avoids dividing by zero.
  const float along = engine::Dot(planePoint_ - ray.origin, planeNormal_) / facing;
  return ray.GetPoint(along);
}

void ThrowBall::OnMouseDown() {
  Ball* b = currentBall.Get();
  const engine::Camera* camera = engine::Camera::main();
  if (!b || !camera || b->flying()) return;
  // The plane faces the camera and passes through the ball. Both values must be set before
  // PlanePoint is called for the offset, which keeps the ball from jumping to the finger.
  planeNormal_ = camera->transform().forward();
  planePoint_ = b->transform().position();
  v3Offset = b->transform().position() - PlanePoint();
  ObjectMouseDown = true;
  if (!isGameStart_) return;
  samples.clear();
  samples.push_back({engine().time().time, b->transform().position()});
  ClearCurve();
  // Must be true before SetIsThrowed, which reads it to stop the ball's spin while it is held.
  isGettingDirection_ = true;
  startPos = lastPos = lastBallPosition_ = b->transform().position();
  startTime = engine().time().time;
  StopRoutine(spinDown_);
  b->SetIsThrowed(true);
  currentBallChild = b->childBall;
}

void ThrowBall::OnMouseDrag() {
  Ball* b = currentBall.Get();
  if (!b || !ObjectMouseDown || b->flying()) return;
  const engine::Vec3 p = PlanePoint();
  // Only x and y follow the finger; z stays, so the forward part of a throw comes from
  // ThrowVelocity alone.
  const engine::Vec3 at{p.x + v3Offset.x, p.y + v3Offset.y, b->transform().position().z};
  b->transform().SetPosition(at);
  if (engine::Transform* linked = linkedObject.Get()) linked->SetPosition(at);
  if (!isGettingDirection_) return;
  AddSample(at);
  TrackCurve();
}

void ThrowBall::AddSample(engine::Vec3 at) {
  // A finger at rest adds no samples, so the time since the last ones keeps growing and a pause
  // before the release makes the throw slower.
  if (!samples.empty() && (at - samples.back().position).Length() < kMinMove) return;
  if (samples.size() >= kSamples) samples.pop_front();
  samples.push_back({engine().time().time, at});
}

void ThrowBall::TrackCurve() {
  Ball* b = currentBall.Get();
  const engine::Camera* camera = engine::Camera::main();
  const engine::Input* input = PointerDrag::Pointer(engine());
  engine::Transform* station = transform().parent();
  if (!b || !camera || !input || !station) return;
  // The finger's angle around where the ball waits: circling turns it one way or the other.
  const engine::Vec3 centre = camera->WorldToScreenPoint(station->TransformPoint(ballAt));
  const engine::Vec2 pointer = input->mousePosition();
  const float angle = std::atan2(pointer.y - centre.y, pointer.x - centre.x) * 57.29578f;
  const engine::Vec3 now = b->transform().position();
  if (now != lastBallPosition_) {
    // The first movement after ClearCurve only sets the reference angle and position, as there is
    // nothing to compare it with yet.
    if (rotationStarted_) {
      const engine::Vec3 d = now - lastBallPosition_;
      // A step of (0.3, 0.1) feeds totalX and one of (-0.2, 0.1) feeds totalY. A straight swipe
      // keeps feeding the same total, while circling feeds both, and a curve needs both to be
      // full.
      if (d.x > d.y) totalX += kCurveStep;
      else if (d.x != d.y) totalY += kCurveStep;
      if (!isCurveThrow && totalX >= kCurveArmed && totalY >= kCurveArmed) {
        isCurveThrow = true;
        ShowCurve(true);
      }
      // Counts steps by whether the angle fell or grew; the larger count decides the side, and a
      // tie goes with dLeft.
      if (angle <= lastAngel) ++dRight;
      else ++dLeft;
      if (settings && settings->setsAngleDirection) angleDirection = dLeft < dRight ? 1 : -1;
      if (settings && settings->spinsChildWhileDragging)
        if (engine::Transform* child = currentBallChild.Get())
          child->SetLocalRotation(engine::Quat::AngleAxis(dLeft < dRight ? kSpinStep : -kSpinStep, {0, 0, 1}) *
                                  child->localRotation());
    }
    rotationStarted_ = true;
  } else if (settings && settings->spinsDownOnStop && isCurveThrow && !spinDown_.IsRunning()) {
    spinDown_ = StartRoutine(SpinDown());
  }
  lastAngel = angle;
  lastBallPosition_ = now;
}

engine::Routine ThrowBall::SpinDown() {
  float elapsed = 0;
  // Speed and side are taken once at the start, so further dragging does not alter a spin-down
  // under way. With `from` at 10, halfway through the rate is 40 * 5 = 200 degrees a second.
  const float from = rotationSpeed * totalX;
  const float side = dLeft < dRight ? 1.0f : -1.0f;
  while (elapsed < kSpinDownSeconds) {
    co_await engine::NextFrame{};
    elapsed += engine().time().deltaTime;
    if (engine::Transform* child = currentBallChild.Get()) {
      const float rate = kSpinStep * engine::Lerp(from, 0.0f, engine::Clamp01(elapsed / kSpinDownSeconds));
      child->SetLocalRotation(engine::Quat::AngleAxis(side * rate * engine().time().deltaTime, {0, 0, 1}) *
                              child->localRotation());
    }
  }
  // The curve is disarmed when the spin has run out, so a throw after this is straight unless the
  // player circles again.
  ClearCurve();
  rotationSpeed = kSpunDownSpeed;
}

void ThrowBall::ClearCurve() {
  isCurveThrow = false;
  dLeft = dRight = 0;
  totalX = totalY = 0;
  rotationStarted_ = false;
  ShowCurve(false);
}

void ThrowBall::ShowCurve(bool shown) {
  if (engine::GameObject* effect = curveParticle.Get()) effect->SetActive(shown);
}

void ThrowBall::Update() {
  // Keeps the ball's places at the last two ticks in lastPos and startPos. They are equal when the
  // ball rested between ticks, and also until the first tick after a press. The small tolerance
  // absorbs rounding in the time difference.
  if (isGettingDirection_ && engine().time().time - startTime >= kSampleSeconds - 1e-6f) {
    lastPos = startPos;
    startTime = engine().time().time;
    if (const Ball* b = currentBall.Get()) startPos = b->transform().position();
  }
  engine::GameObject* effect = curveParticle.Get();
  if (effect && effect->activeSelf())
    if (const Ball* b = currentBall.Get()) {
      effect->transform().SetPosition(b->transform().position());
      if (auto* burst = effect->GetComponent<engine::ParticleBurst>()) burst->Emit(kCurveSparks);
    }
}

void ThrowBall::OnMouseUp() {
  // Hides the effect only; isCurveThrow has to survive until the throw below has read it.
  ShowCurve(false);
  isGettingDirection_ = false;
  ObjectMouseDown = false;
  Ball* b = currentBall.Get();
  // samples is empty when the press came before the game started, so that drag ends without a
  // throw.
  if (!b || !isGameStart_ || b->flying() || samples.empty()) return;
  // Measures from the last sample but one, or from the only one: with five samples that is index
  // 3. The last sample may be the ball's present place and would give no distance.
  const size_t k = samples.size() >= 2 ? samples.size() - 2 : 0;
  const engine::Vec3 at = b->transform().position();
  const engine::Vec3 delta = at - samples[k].position;
  const bool moving = lastPos != startPos;
  const bool rising = at.y - samples[k].position.y > kRise;
  // A throw needs movement between ticks, an upward rise and a minimum length; anything else
  // returns the ball to the hand.
  if (moving && rising && delta.Length() >= kMinThrow) Throw(*b, delta, engine().time().time - samples[k].time);
  else b->ResetBall();
}

bool ThrowBall::ThrowVelocity(engine::Vec3 delta, float seconds, engine::Vec3& velocity) const {
  // Two samples may share a frame's time stamp; the shortest a throw can take is one physics step.
  const float interval = std::max(seconds, engine().time().fixedDeltaTime);
  // Forward speed comes from the length of the swipe. A delta of (0.3, 0.4, 0) over 0.1 s gives
  // (3, 4, 5), and after the halving below (1.5, 2, 5), before any limits.
  engine::Vec3 v = engine::Vec3{delta.x, delta.y, delta.Length()} / interval;
  // Before the clamp, which would turn an infinity into a limit.
  if (!Finite(v)) return false;
  v.x /= 2;
  v.y /= 2;
  if (settings) v = ClampAxes(v, settings->minThrow, settings->maxThrow);
  // Applied after the clamp, so a curved throw keeps at least kCurveForwardFloor even where
  // maxThrow.z is lower.
  if (isCurveThrow) v.z = std::max(v.z - 0.1f, kCurveForwardFloor);
  velocity = v;
  return true;
}

void ThrowBall::Throw(Ball& b, engine::Vec3 delta, float seconds) {
  engine::Vec3 v;
  if (!ThrowVelocity(delta, seconds, v)) {
    engine::Log::Warning("Throwing: a throw without a finite velocity goes back to the hand");
    b.ResetBall();
    return;
  }
  // Called again at the release to restart the spin and to measure the distance to the target from
  // here.
  b.SetIsThrowed(true);
  // Ball::FixedUpdate subtracts the drift, so the negative value pushes along the station's right.
  if (isCurveThrow) b.SetCurve(angleDirection == 1 ? -kCurveSide : kCurveSide);
  b.Launch(v * (settings ? settings->factor : 230.0f));
  // Let go before SpawnBall, or the spawn routine would destroy the ball in flight as the old one.
  currentBall.Reset();
  SpawnBall();
}
