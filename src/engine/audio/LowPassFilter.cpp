/*
 * Remembers the cutoff even while disabled and passes it to the AudioSource of the same object
 * when enabled; without a source there, nothing is sent.
 */
#include "engine/audio/LowPassFilter.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/LowPassBiquad.h"
#include "engine/core/GameObject.h"

namespace engine {

void LowPassFilter::SetCutoffFrequency(float hz) {
  cutoff_ = std::max(hz, 0.0f);
  if (enabled()) Apply(cutoff_);
}

void LowPassFilter::OnEnable() { Apply(cutoff_); }

void LowPassFilter::OnDisable() { Apply(LowPassBiquad::kBypassHz); }

void LowPassFilter::Apply(float hz) const {
  if (auto* source = gameObject().GetComponent<AudioSource>()) source->SetCutoff(hz);
}

}  // namespace engine
