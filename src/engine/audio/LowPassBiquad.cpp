/*
 * Recomputes the coefficients when the cutoff changes and filters interleaved stereo in place,
 * carrying two state values per side from one call to the next so that the sound runs on across
 * block edges.
 */
#include "engine/audio/LowPassBiquad.h"

#include <cmath>
#include <numbers>

namespace engine {

void LowPassBiquad::SetCutoff(float hz, int rate) {
  // Must be read before cutoff_ changes, as it judges the old one. A move between two active
  // cutoffs keeps the state, so a sweep runs on without a break.
  const bool wasActive = !silent() && !bypassed();
  cutoff_ = hz;
  if (silent() || bypassed()) {
    Reset();
    return;
  }
  if (!wasActive) Reset();
  const double w0 = 2.0 * std::numbers::pi * hz / rate;
  const double alpha = std::sin(w0) / (2.0 * kQ);
  const double cosw = std::cos(w0);
  const double a0 = 1.0 + alpha;
  b1_ = (1.0 - cosw) / a0;
  b0_ = b1_ * 0.5;
  b2_ = b0_;
  a1_ = -2.0 * cosw / a0;
  a2_ = (1.0 - alpha) / a0;
}

void LowPassBiquad::Reset() {
  z1_[0] = z1_[1] = z2_[0] = z2_[1] = 0;
}

void LowPassBiquad::Process(float* stereo, int frames) {
  for (int c = 0; c < 2; ++c) {
    double z1 = z1_[c], z2 = z2_[c];
    for (int i = 0; i < frames; ++i) {
      const double x = stereo[i * 2 + c];
      const double y = b0_ * x + z1;
      z1 = b1_ * x - a1_ * y + z2;
      z2 = b2_ * x - a2_ * y;
      stereo[i * 2 + c] = static_cast<float>(y);
    }
    // Decayed state would otherwise sink into denormals, which are slow on the audio thread.
    if (std::fabs(z1) < 1e-25) z1 = 0;
    if (std::fabs(z2) < 1e-25) z2 = 0;
    z1_[c] = z1;
    z2_[c] = z2;
  }
}

}  // namespace engine
