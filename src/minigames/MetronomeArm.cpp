/*
 * Advances a beat counter by frame time and turns it into the pivot's Z angle.
 */
#include "minigames/MetronomeArm.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

void MetronomeArm::Update() {
  engine::Transform* arm = pivot.Get();
  if (!arm) return;
  const engine::AudioSource* click = source.Get();
  if (!click || !click->isPlaying()) {
    phase_ = 0;
    arm->SetLocalEulerAngles({0, 0, 0});
    return;
  }
  // Half a beat, 0.3 s, reaches 28 degrees; 0.6 s is upright again.
  phase_ += engine().time().deltaTime * kBeatsPerMinute / 60;
  // One side to the other per beat.
  const float angle = kAngle * std::sin(phase_ * 3.14159265f);
  arm->SetLocalEulerAngles({0, 0, angle});
}
