#pragma once
// A turntable record: held, it turns 2 degrees a frame about its own up axis, and once its yaw
// reaches the window around its target it locks there.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/MouseListener.h"
#include "engine/render/MeshRenderer.h"

class TurntableGame;

class Record : public engine::Component, public engine::MouseListener {
 public:
  static constexpr float kDegreesPerFrame = 2;
  static constexpr float kWindow = 5;

  float currentRot = 0;  // local yaw, [0, 360)
  int32_t target = 0;
  bool isCorrect = false;
  engine::Ref<engine::MeshRenderer> mesh;
  engine::Ref<TurntableGame> game;
  bool isHold = false;
  engine::Ref<engine::GameObject> hand;
  std::vector<engine::Ref<engine::GameObject>> discs;  // the looks; one shows

  // [target - 5, target + 5) on the yaw as read, which wraps to [0, 360).
  static bool InWindow(float yaw, int32_t target);

  void OnMouseDown() override;
  void OnMouseUp() override;

 protected:
  void Update() override;
};
