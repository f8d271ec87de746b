#pragma once
// A fader of a mixing desk: pressed, it follows the pointer along its own z axis between its
// upper limit `min` and lower limit `max`, and it lets go when the pointer button is up. Relative
// travel moves it by as much as the pointer moved since the press; absolute travel puts it under
// the pointer. What a position means is its board's business.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MouseListener.h"
#include "engine/render/MeshRenderer.h"

class FaderBoard;

enum class FaderTravel { Relative, Absolute };

class Fader : public engine::Component, public engine::MouseListener {
 public:
  static constexpr float kHeight = 0.116f;  // the knob's place above its rail

  engine::Ref<FaderBoard> game;
  engine::Ref<engine::MeshRenderer> mesh;
  engine::Ref<engine::GameObject> hand;
  engine::Ref<engine::Collider> col;
  FaderTravel travel = FaderTravel::Relative;
  bool isCorrect = false;
  float target = 0;
  float min = 0;   // upper travel limit
  float max = -1;  // lower travel limit
  engine::Vec3 startPos;
  bool dragEnabled = false;
  engine::Vec3 dragStartPosition;
  float dragStartDistance = 0;

  float z() const;
  // Puts the knob at `z`, held inside the travel limits.
  void SetZ(float z);
  void ShowHand(bool shown);

  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 protected:
  void Update() override;

 private:
  // The world point under the pointer at the press's depth.
  engine::Vec3 PointerWorld() const;
  bool PointerHeld() const;
};
