#pragma once
// A debugging aid: every few frames it turns its object about the forward axis towards the
// quadrant of the screen the pointer is in, and logs the pointer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class RotateObject : public engine::Component {
 public:
  engine::Vec2 screenSize;
  float interval = 10;  // frames

  // The turn about the forward axis for a pointer at `pointer` (window pixels, y down).
  static float AngleFor(engine::Vec2 pointer, engine::Vec2 screen);

 protected:
  void Start() override;
  void LateUpdate() override;
};
