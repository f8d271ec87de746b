#pragma once
// A piece of rubbish to throw. In hand it hops on the spot, spinning; thrown it flies under the
// physics world, with a curve that winds it sideways in the last stretch; it is gone half a
// second after it lands on the floor or in a bin, and at once when it leaves the set's bounds or
// has flown longer than any throw can, so a miss never stays behind. It scores once.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsListener.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

class ThrowBall;

class Ball : public engine::Component, public engine::PhysicsListener {
 public:
  static constexpr const char* kTag = "Key";
  static constexpr float kHopSeconds = 0.7f;
  static constexpr float kSpinDegreesPerSecond = 660;
  static constexpr float kMaxFlightSeconds = 5;
  static constexpr float kBounds = 18;  // from the station's centre

  bool isInFloor = false;
  engine::Ref<engine::Rigidbody> rigid;
  engine::Ref<engine::Collider> collider;
  bool isThrowed = false;
  engine::Vec3 initialPosition;  // local, in the station
  engine::Ref<engine::Transform> childBall;  // "Rubish": what spins
  bool isRotate = false;
  bool isCurve = false;
  float curveFactore = 0;
  float throwPos = 0;
  float windFactor = 1;
  bool isWind = false;
  bool isNormalThrow = false;
  bool isRotateLeft = false;
  engine::Ref<ThrowBall> controller;
  engine::Ref<engine::Transform> target;
  bool scored = false;  // a bin counted it already

  void SetIsThrowed(bool flag);
  void SetCurve(float c);
  void SetNormalThrow(float c);
  void ResetBall();
  // Let go: collider on, gravity on, flying from now.
  void Launch(engine::Vec3 force);
  bool flying() const { return flying_; }

  void OnCollisionEnter(engine::Collision& collision) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Routine Hop(float duration);
  engine::Routine RemoveAfter(float seconds, engine::Ref<engine::GameObject> hidden);
  void StartHop(float duration);
  bool GameStarted() const;
  bool OutOfPlay() const;

  engine::RoutineHandle hop_;
  bool flying_ = false;
  bool removing_ = false;
  bool curveStopped_ = false;
  float flownSeconds_ = 0;
};
