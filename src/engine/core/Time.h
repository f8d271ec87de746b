#pragma once
// Frame time as the game sees it. Owned by the Engine; read through engine().time().
#include <cstdint>

namespace engine {

struct Time {
  float time = 0;               // scaled seconds since launch
  float unscaledTime = 0;       // real seconds since launch
  float deltaTime = 0;          // scaled seconds of this frame (fixedDeltaTime inside FixedUpdate)
  float unscaledDeltaTime = 0;  // real seconds of this frame
  float fixedDeltaTime = 0.02f;
  float fixedTime = 0;          // scaled time of the last fixed step
  float timeScale = 1;          // 0 pauses game time
  float maximumDeltaTime = 0.3333333f;  // bound on scaled time simulated per frame
  int64_t frameCount = 0;
  int64_t fixedStepCount = 0;   // fixed steps run since launch (the current one included)
  bool inFixedStep = false;
};

}  // namespace engine
