#pragma once
// The one hand-over of a set, for every owner in it: the owner's target list comes from the
// catalogue and the camera's view of each member from the template. Handing over plays the win
// sound, raises the input blocker, starts the target at once (it cannot be reached until the
// camera arrives), switches the display after 2.5 s and flies the camera there in 1.5 s after a
// 1 s pause; the blocker comes down when it lands.
#include <cstdint>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class MiniGameHandOver : public engine::Component {
 public:
  static constexpr float kModeDelay = 2.5f;
  static constexpr float kCameraDelay = 1.0f;
  static constexpr float kCameraSeconds = 1.5f;

  struct NextMinigame {
    engine::Vec3 camPos;  // camera local position
    engine::Vec3 camRot;  // camera local Euler angles, degrees
  };

  engine::Ref<engine::Transform> cam;
  std::map<int32_t, NextMinigame> nextMinigame;  // by member id: the view of that member

  // `owner` hands over to its target number `index`. A target the set does not hold ends the
  // set with a win rather than leaving the player before a deaf mini-game.
  void NextGame(int32_t owner, int32_t index);
};
