#pragma once
// The curved throw. A press on its area takes the ball in hand, which then follows the finger
// on a plane facing the camera; the last few places it passed give the throw's velocity, and
// circling the ball before letting go arms a curve. Letting go while moving upwards throws
// (clamped per axis, then pushed with the row's factor) and a new ball comes after one physics
// step; anything else puts the ball back. A row of ThrowControllers() says which habits it has,
// so both of the studio's throwing controllers are this one class.
//
// Instance() is the controller of the set being played: a weak handle that reads as nothing
// once its set is gone.
#include <deque>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/MouseListener.h"
#include "minigames/throwing/ThrowSettings.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Ball;

class ThrowBall : public engine::Component, public engine::MouseListener {
 public:
  static constexpr float kSampleSeconds = 0.01f;
  static constexpr float kMinMove = 0.01f;      // a new sample once the ball moved this far
  static constexpr size_t kSamples = 5;
  static constexpr float kMinThrow = 0.02f;     // less movement than this puts the ball back
  static constexpr float kRise = 1e-3f;         // higher than this counts as upwards, past rounding
  static constexpr float kCurveStep = 0.12f;
  static constexpr float kCurveArmed = 2;
  static constexpr float kCurveForwardFloor = 2.3f;
  static constexpr float kCurveSide = 0.2f;

  struct Sample {
    float time;
    engine::Vec3 position;
  };

  static ThrowBall* Instance();

  const ThrowControllerSettings* settings = nullptr;
  // The ball template: builds a ball under `parent` (its station) and hands it back.
  std::function<Ball*(engine::Transform& parent)> ball;
  engine::Vec3 ballAt;  // where the template puts a ball, in the station
  engine::Ref<Ball> currentBall;
  engine::Ref<engine::Transform> currentBallChild;
  engine::Ref<engine::GameObject> curveParticle;
  engine::Ref<engine::Transform> linkedObject;
  engine::Ref<engine::Transform> target;
  float startTime = 0;
  engine::Vec3 startPos, lastPos;
  std::deque<Sample> samples;  // ballPos / ballTime
  bool isCurveThrow = false;
  float lastAngel = 0;
  int angleDirection = 0;
  float rotationSpeed = 2;
  float totalX = 0, totalY = 0;
  int dLeft = 0, dRight = 0;
  engine::Vec3 v3Offset;
  bool ObjectMouseDown = false;

  bool IsGettingDirection() const { return isGettingDirection_; }
  bool IsGameStart() const { return isGameStart_; }
  void SetGameStart(bool started) { isGameStart_ = started; }
  // The throw velocity from `delta` over `seconds`, as it is pushed before the factor: x and y
  // halved, each axis clamped, the curve's forward floor; nothing when it would not be finite.
  bool ThrowVelocity(engine::Vec3 delta, float seconds, engine::Vec3& velocity) const;
  // Spawns the next ball after one physics step.
  void SpawnBall();

  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  engine::Routine SpawnAfterStep();
  engine::Routine SpinDown();
  engine::Vec3 PlanePoint() const;
  void AddSample(engine::Vec3 at);
  void TrackCurve();
  void ClearCurve();
  void Throw(Ball& ball, engine::Vec3 delta, float seconds);
  void ShowCurve(bool shown);

  bool isGettingDirection_ = false;
  bool isGameStart_ = true;
  bool rotationStarted_ = false;
  bool spawnPending_ = false;
  engine::Vec3 planeNormal_;
  engine::Vec3 planePoint_;
  engine::Vec3 lastBallPosition_;
  engine::RoutineHandle spinDown_;
};
