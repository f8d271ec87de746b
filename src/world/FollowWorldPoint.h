#pragma once
// Keeps a UI element over a point of the 3D studio: after every update (so camera moves of the
// frame are in) the element's pivot is put where the main camera sees the target, plus a
// screen offset in canvas units. Behind the camera the element is pushed off screen. The
// element must sit directly under a root canvas that fills the window.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class FollowWorldPoint : public engine::Component {
 public:
  engine::Ref<engine::Transform> target;
  engine::Vec2 offset;  // canvas units, y up
  // Shrinks the element (and its offset) as the view widens, so signs over neighbouring rooms
  // do not pile up: when worldWidth > 0 the element is scaled so that canvasWidth canvas units
  // cover worldWidth world units at the target, never above 1 nor below minScale.
  float worldWidth = 0;
  float canvasWidth = 0;
  float minScale = 0.5f;

  // Places the element now (LateUpdate does it every frame).
  void Follow();
  // The scale the element would take now (1 without world sizing).
  float ZoomScale() const;

 protected:
  void OnEnable() override { Follow(); }
  void LateUpdate() override { Follow(); }
};
