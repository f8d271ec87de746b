#pragma once
// The flick: the first finger's swipe, from where it went down to where it came up, throws the
// body sideways and upwards by the swipe and forwards by how quick it was. A row of
// FlickThrowers() says how hard and whether it finds its body itself (the twin) or is handed it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "minigames/throwing/ThrowSettings.h"

namespace engine {
class Rigidbody;
}

class FlickThrower : public engine::Component {
 public:
  const FlickSettings* settings = nullptr;
  engine::Vec2 startPos, endPos, direction;  // screen, y up
  float touchTimeStart = 0, touchTimeFinish = 0, timeInterval = 0;
  float throwForceInXandY = 1;
  float throwForceInZ = 50;
  engine::Ref<engine::Rigidbody> rb;
  bool thrown = false;

  // The push for a swipe of `direction` (start − end, y up) that took `interval` seconds; the
  // quickest counts as one physics step, so a swipe within one frame stays finite.
  engine::Vec3 Force(engine::Vec2 swipe, float interval) const;

 protected:
  void Start() override;
  void Update() override;
};
