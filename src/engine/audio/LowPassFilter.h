#pragma once
// Low-pass on the AudioSource of the same object (second order, resonance 1). Song layers are
// faded by moving the cutoff: from about 4000 Hz up a layer sounds open, at 100 Hz and below
// muffled, at 0 Hz silent. Disabled, it lets everything through.
#include "engine/core/Component.h"

namespace engine {

class LowPassFilter : public Component {
 public:
  static constexpr float kDefaultCutoff = 5000.0f;

  float cutoffFrequency() const { return cutoff_; }
  void SetCutoffFrequency(float hz);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(float hz) const;
  float cutoff_ = kDefaultCutoff;
};

}  // namespace engine
