#pragma once
// Second-order low-pass (the cookbook biquad) on a stereo block. Cutoff 0 Hz means silence;
// from kBypassHz up the filter is left out, since near Nyquist the design stops being a
// low-pass at all. State is double so very low cutoffs stay stable.
namespace engine {

class LowPassBiquad {
 public:
  static constexpr float kBypassHz = 22000.0f;
  static constexpr double kQ = 1.0;

  void SetCutoff(float hz, int rate);
  float cutoff() const { return cutoff_; }
  bool silent() const { return cutoff_ <= 0.0f; }
  bool bypassed() const { return cutoff_ >= kBypassHz; }
  // In place on `frames` interleaved stereo frames.
  void Process(float* stereo, int frames);
  void Reset();

 private:
  float cutoff_ = kBypassHz;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_[2] = {0, 0};
  double z2_[2] = {0, 0};
};

}  // namespace engine
