#pragma once
// Swings a metronome's arm from side to side while its click plays, and rests it upright when
// the click stops.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class MetronomeArm : public engine::Component {
 public:
  static constexpr float kBeatsPerMinute = 100;
  static constexpr float kAngle = 28;  // degrees either side

  engine::Ref<engine::Transform> pivot;
  engine::Ref<engine::AudioSource> source;

 protected:
  void Update() override;

 private:
  float phase_ = 0;  // beats swung
};
