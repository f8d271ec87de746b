#pragma once
// A room of the building as a tap target: a short tap on an owned room flies the studio camera
// to it and opens its info panel. A press that lasts longer than a tap, or that drags, is the
// camera's and does nothing here.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/MouseListener.h"

class ZoomStudio : public engine::Component, public engine::MouseListener {
 public:
  static constexpr float kTapSeconds = 0.12f;

  int32_t type = 1;  // UPGRADE_TYPE 1..10
  bool canZoom = false;
  bool isZoom = false;
  float timer = 0;

  // Focuses the camera on the room (when it is owned) and, after any focus, opens its panel.
  void ZoomCamera();

  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;
};
