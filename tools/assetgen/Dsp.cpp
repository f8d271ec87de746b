/*
 * Implements the arithmetic under the sound generator: random numbers, pitch and time conversion,
 * mixing, filters, a sawtooth, level shaping and reverb. Buffers are plain float vectors at kRate,
 * changed in place or returned. Filters, oscillators and delay lines carry state from sample to
 * sample, so each signal needs its own instance, fed in order.
 */
#include "Dsp.h"

#include <algorithm>

namespace assetgen {

// One SplitMix64 step: the state moves by a fixed odd constant and the output is a scrambled copy,
// so the sequence depends on the seed alone.
uint64_t Rng::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
// Rounds to the nearest frame and turns negative times into 0; 0.01 s is 480 frames.
std::size_t Frames(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * kRate + 0.5); }

void Stereo::Add(std::size_t at, const Mono& src, float gain, float pan) {
  if (at + src.size() > l.size()) {
    l.resize(at + src.size(), 0.0f);
    r.resize(at + src.size(), 0.0f);
  }
  // Maps pan to a quarter circle. The factor of root two makes the centre unity gain on both
  // sides; hard left gives 1.41 and 0.
  const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
  const float gl = gain * static_cast<float>(std::cos(angle)) * 1.41421356f;
  const float gr = gain * static_cast<float>(std::sin(angle)) * 1.41421356f;
  for (std::size_t i = 0; i < src.size(); ++i) {
    l[at + i] += src[i] * gl;
    r[at + i] += src[i] * gr;
  }
}

void Stereo::AddStereo(const Stereo& other, float gain) {
  if (other.frames() > frames()) {
    l.resize(other.frames(), 0.0f);
    r.resize(other.frames(), 0.0f);
  }
  for (std::size_t i = 0; i < other.frames(); ++i) {
    l[i] += other.l[i] * gain;
    r[i] += other.r[i] * gain;
  }
}

namespace {
struct Coeffs {
  double w0, alpha, cosw;
};
Coeffs Prepare(double hz, double q) {
  // The upper limit is 21600 Hz, below half the sample rate, where the filter formulas stop being
  // usable. q must not be zero.
  hz = std::clamp(hz, 5.0, kRate * 0.45);
  const double w0 = 2.0 * kPi * hz / kRate;
  return {w0, std::sin(w0) / (2.0 * q), std::cos(w0)};
}
}  // namespace

Biquad Biquad::LowPass(double hz, double q) {
  const Coeffs c = Prepare(hz, q);
  const double a0 = 1 + c.alpha;
  Biquad b;
  b.b1_ = (1 - c.cosw) / a0;
  b.b0_ = b.b2_ = b.b1_ / 2;
  b.a1_ = -2 * c.cosw / a0;
  b.a2_ = (1 - c.alpha) / a0;
  return b;
}

Biquad Biquad::HighPass(double hz, double q) {
  const Coeffs c = Prepare(hz, q);
  const double a0 = 1 + c.alpha;
  Biquad b;
  b.b0_ = b.b2_ = (1 + c.cosw) / 2 / a0;
  b.b1_ = -(1 + c.cosw) / a0;
  b.a1_ = -2 * c.cosw / a0;
  b.a2_ = (1 - c.alpha) / a0;
  return b;
}

Biquad Biquad::BandPass(double hz, double q) {
  const Coeffs c = Prepare(hz, q);
  const double a0 = 1 + c.alpha;
  Biquad b;
  b.b0_ = c.alpha / a0;
  b.b1_ = 0;
  b.b2_ = -c.alpha / a0;
  b.a1_ = -2 * c.cosw / a0;
  b.a2_ = (1 - c.alpha) / a0;
  return b;
}

float Biquad::Process(float x) {
  const double y = b0_ * x + z1_;
  // z1_ takes the old z2_, so these two updates must stay in this order.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  // Zeroes tiny remnants so that a filter fed silence comes to rest instead of drifting into slow
  // subnormal arithmetic.
  if (std::fabs(z1_) < 1e-25) z1_ = 0;
  if (std::fabs(z2_) < 1e-25) z2_ = 0;
  return static_cast<float>(y);
}

float Saw::Next(double hz) {
  const double dt = hz / kRate;
  double v = 2.0 * phase_ - 1.0;
  // Rounds off the jump within one sample either side of the wrap. At phase 0 the raw value -1 is
  // corrected to 0, the middle of the jump. hz must stay below kRate.
  if (phase_ < dt) {
    const double t = phase_ / dt;
    v -= t + t - t * t - 1.0;
  } else if (phase_ > 1.0 - dt) {
    const double t = (phase_ - 1.0) / dt;
    v -= t * t + t + t + 1.0;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return static_cast<float>(v);
}

float Envelope(double t, double attack, double decay) {
  if (t < 0) return 0;
  // A zero attack skips this division and starts at full level. One decay time after the attack
  // the level is about 0.37.
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / decay));
}

void Scale(Mono& m, float gain) {
  for (float& x : m) x *= gain;
}

float Peak(const Mono& m) {
  float p = 0;
  for (float x : m) p = std::max(p, std::fabs(x));
  return p;
}

void Normalize(Mono& m, float peak) {
  const float p = Peak(m);
  // Silence is left alone, which avoids dividing by zero.
  if (p > 0) Scale(m, peak / p);
}

void FadeEdges(Mono& m, double inSeconds, double outSeconds) {
  // Fades are cut to the buffer length, so on a short sound both ramps may overlap and multiply.
  // The outermost samples become exactly 0.
  const std::size_t in = std::min(m.size(), Frames(inSeconds));
  const std::size_t out = std::min(m.size(), Frames(outSeconds));
  for (std::size_t i = 0; i < in; ++i) m[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out; ++i) m[m.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

float SoftClip(float x) { return std::tanh(x); }

namespace {

// A delay line of n samples, n at least 1, whose feedback is smoothed by a one-pole low-pass, so
// highs die away sooner. Feedback must stay below 1 for the echo to fade.
class Comb {
 public:
  explicit Comb(std::size_t n) : buf_(n, 0.0f) {}
  float Process(float x, float feedback, float damp) {
    const float y = buf_[i_];
    store_ = y * (1 - damp) + store_ * damp;
    buf_[i_] = x + store_ * feedback;
    if (++i_ == buf_.size()) i_ = 0;
    return y;
  }

 private:
  Mono buf_;
  std::size_t i_ = 0;
  float store_ = 0;
};

class Allpass {
 public:
  explicit Allpass(std::size_t n) : buf_(n, 0.0f) {}
  float Process(float x) {
    const float b = buf_[i_];
    buf_[i_] = x + b * 0.5f;
    if (++i_ == buf_.size()) i_ = 0;
    return b - x;
  }

 private:
  Mono buf_;
  std::size_t i_ = 0;
};

Mono ReverbChannel(const Mono& in, float room, std::size_t spread) {
  const std::size_t combLengths[] = {1557, 1617, 1491, 1422};
  const std::size_t apLengths[] = {556, 441};
  std::vector<Comb> combs;
  // The lengths are for 44100 Hz and are rescaled: 1557 becomes 1694 samples at 48000.
  for (std::size_t n : combLengths) combs.emplace_back((n + spread) * kRate / 44100);
  std::vector<Allpass> aps;
  for (std::size_t n : apLengths) aps.emplace_back((n + spread) * kRate / 44100);
  const std::size_t tail = Frames(1.5);
  Mono out(in.size() + tail, 0.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float x = i < in.size() ? in[i] * 0.05f : 0.0f;
    float y = 0;
    // The combs run side by side and are summed; the allpasses then run one after another on that
    // sum.
    for (auto& c : combs) y += c.Process(x, room, 0.3f);
    for (auto& a : aps) y = a.Process(y);
    out[i] = y;
  }
  return out;
}

}  // namespace

void Reverb(Mono& m, float wet, float room) {
  // The wet signal is finished before m changes. m keeps its length, so ringing past its end is
  // dropped.
  const Mono w = ReverbChannel(m, room, 0);
  for (std::size_t i = 0; i < m.size(); ++i) m[i] += w[i] * wet;
}

Mono Downmix(const Stereo& s) {
  Mono m(s.frames());
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = (s.l[i] + s.r[i]) * 0.5f;
  return m;
}

}  // namespace assetgen
