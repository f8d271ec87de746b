/*
 * Runs one ball from waiting in the hand to its removal. While it waits, the Hop routine moves it
 * with tweens; SetIsThrowed ends that, and Launch gives the ball to the physics body. From then on
 * Update watches time and bounds, FixedUpdate adds the sideways wind of a curved throw, and a
 * collision starts the delayed removal. Tweens are registered with the ball as their target, so
 * one Kill ends whatever is still moving it.
 */
#include "minigames/throwing/Ball.h"

#include <cmath>

#include "roles/ISoundEffects.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/MiniGameManager.h"
#include "minigames/throwing/ThrowBall.h"

namespace {
constexpr float kHopRise = 0.3f;
constexpr float kHopSink = 0.05f;
constexpr float kHopPause = 0.5f;
constexpr float kResetSeconds = 0.3f;
constexpr float kRemoveDelay = 0.5f;
constexpr float kWindFrom = 1, kWindTo = 26, kWindSeconds = 0.5f;
// The wind starts once this share of the way to the target is left.
constexpr float kWindShare = 1 - 1 / 9.5f;
}  // namespace

void Ball::Start() { StartHop(kHopSeconds); }

// A default resting place; ThrowBall overwrites it after placing a new ball, and hops and resets
// return to it.
void Ball::OnEnable() { initialPosition = transform().localPosition(); }

bool Ball::GameStarted() const {
  const ThrowBall* c = controller.Get();
  return c && c->IsGameStart();
}

void Ball::StartHop(float duration) {
  // Ends the previous hop first, so that two routines never move the ball at once.
  StopRoutine(hop_);
  hop_ = StartRoutine(Hop(duration));
}

engine::Routine Ball::Hop(float duration) {
  // With a duration of 0.7 the ball rises for 0.7 s, sinks for 1.0 s, returns in about 0.64 s and
  // rests 0.5 s. The flag is tested only between hops, so a throw in mid-hop also has to stop the
  // routine.
  while (!isThrowed) {
    transform().SetLocalPosition(initialPosition);
    if (GameStarted()) {
      isRotateLeft = !isRotateLeft;
      isRotate = true;
    }
    engine::Tweens::LocalMove(transform(), initialPosition + engine::Vec3{0, kHopRise, 0}, duration).SetTarget(this);
    co_await engine::WaitSeconds{duration};
    engine::Tweens::LocalMove(transform(), initialPosition - engine::Vec3{0, kHopSink, 0}, duration / 0.7f).SetTarget(this);
    co_await engine::WaitSeconds{duration / 0.7f};
    isRotate = false;
    engine::Tweens::LocalMove(transform(), initialPosition, duration / 1.1f).SetTarget(this);
    co_await engine::WaitSeconds{duration / 1.1f + kHopPause};
  }
}

void Ball::SetIsThrowed(bool flag) {
  // The hop and its tween must end here, or they would keep pulling the ball back while the finger
  // drags it.
  StopRoutine(hop_);
  engine::Tweens::Kill(this);
  isThrowed = flag;
  if (flag)
    if (MiniGameManager* manager = MiniGameManager::Instance()) manager->sound().PlaySFX(SFX::THROW_TRASH);
  const ThrowBall* c = controller.Get();
  // ThrowBall calls this on the grab, while it is reading a direction, and the spin stops; it
  // calls again on the release, after that flag is cleared, and the ball spins in flight.
  isRotate = !(c && c->IsGettingDirection());
  // The call at the release measures the distance afresh, so the wind's starting point is counted
  // from where the ball was let go.
  if (const engine::Transform* t = target.Get()) throwPos = t->position().z - transform().position().z;
}

void Ball::SetCurve(float c) {
  curveFactore = c;
  isCurve = true;
}

void Ball::SetNormalThrow(float c) {
  curveFactore = c;
  isNormalThrow = true;
}

void Ball::ResetBall() {
  // Has to be cleared before StartHop, because Hop loops only while it is false.
  isThrowed = false;
  StopAllRoutines();
  engine::Tweens::Kill(this);
  engine::Tweens::LocalMove(transform(), initialPosition, kResetSeconds).SetTarget(this);
  if (engine::Transform* child = childBall.Get()) child->SetLocalRotation(engine::Quat::Identity());
  isRotate = false;
  StartHop(kResetSeconds);
}

void Ball::Launch(engine::Vec3 force) {
  StopAllRoutines();
  engine::Tweens::Kill(this);
  if (engine::Collider* c = collider.Get()) c->SetEnabled(true);
  if (engine::Rigidbody* body = rigid.Get()) {
    body->SetUseGravity(true);
    body->AddForce(force);
  }
  // Nothing in this class clears the flag again, so ThrowBall's pointer handlers leave a launched
  // ball alone.
  flying_ = true;
  flownSeconds_ = 0;
}

void Ball::Update() {
  if (isRotate)
    if (engine::Transform* child = childBall.Get()) {
      // The speed is scaled by frame time: a frame of 1/60 s turns the ball by 660 / 60 = 11
      // degrees.
      const float turn = kSpinDegreesPerSecond * engine().time().deltaTime * (isRotateLeft ? 1.0f : -1.0f);
      child->SetLocalRotation(engine::Quat::AngleAxis(turn, {1, 0, 0}) * child->localRotation());
    }
  if (!flying_) return;
  flownSeconds_ += engine().time().deltaTime;
  if (OutOfPlay()) gameObject().Destroy();
}

bool Ball::OutOfPlay() const {
  if (flownSeconds_ > kMaxFlightSeconds) return true;
  const engine::Vec3 at = transform().localPosition();
  // Asks for all three axes to be inside and negates that, so a NaN coordinate, which fails every
  // comparison, also counts as out.
  return !(std::fabs(at.x) < kBounds && std::fabs(at.y) < kBounds && std::fabs(at.z) < kBounds);
}

void Ball::FixedUpdate() {
  if (!flying_ || !isCurve || curveStopped_) return;
  const engine::Transform* t = target.Get();
  if (!t) return;
  const float left = t->position().z - transform().position().z;
  // With 9.5 units to go at the release, the wind waits until 8.5 or less are left.
  if (left > throwPos * kWindShare) return;
  // The ramp from 1 to 26 is started a single time; later steps only read the growing windFactor.
  if (!isWind) {
    isWind = true;
    engine::Tweens::To([this] { return windFactor; }, [this](float v) { windFactor = v; }, kWindTo, kWindSeconds)
        .SetTarget(this);
    windFactor = kWindFrom;
  }
  const engine::Transform* parent = transform().parent();
  // Sideways means the parent's right, so the curve follows the station's rotation; a positive
  // curveFactore drifts against it.
  const engine::Vec3 right = parent ? parent->right() : engine::Vec3{1, 0, 0};
  transform().SetPosition(transform().position() - right * (curveFactore * windFactor * engine().time().fixedDeltaTime));
}

void Ball::OnCollisionEnter(engine::Collision& collision) {
  engine::GameObject& other = collision.gameObject();
  if (other.CompareTag("floor")) {
    // A bounce can report the floor again, and one removal is enough.
    if (isInFloor) return;
    isInFloor = true;
    isRotate = false;
    if (!removing_) StartRoutine(RemoveAfter(kRemoveDelay, {}));
  } else if (other.CompareTag("TriggerKey")) {
    MiniGameManager* m = MiniGameManager::Instance();
    if ((!(m && m->isGameplay) && !isInFloor) || removing_) return;
    isInFloor = true;
    isRotate = false;
    // It stays where it landed, inside the bin, while the bin's bottom flashes off.
    if (engine::Rigidbody* body = rigid.Get()) body->SetIsKinematic(true);
    StartRoutine(RemoveAfter(kRemoveDelay, engine::Ref<engine::GameObject>(&other)));
    other.SetActive(false);
  } else if (other.CompareTag("target") && isInFloor) {
    curveStopped_ = true;
  }
}

engine::Routine Ball::RemoveAfter(float seconds, engine::Ref<engine::GameObject> hidden) {
  removing_ = true;
  co_await engine::WaitSeconds{seconds};
  // The ref is empty after a floor landing. After a bin landing the visible child goes first, so
  // the ball is not seen when the bin's bottom returns.
  if (hidden) {
    if (engine::Transform* child = childBall.Get()) child->gameObject().SetActive(false);
    hidden->SetActive(true);
  }
  gameObject().Destroy();
}
