#pragma once
// Building blocks of the sound generator. Everything is deterministic: one seeded generator per
// job, no library distributions, so every run writes the same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

constexpr int kRate = 48000;
constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

struct Stereo {
  Mono l, r;
  explicit Stereo(std::size_t frames = 0) : l(frames, 0.0f), r(frames, 0.0f) {}
  std::size_t frames() const { return l.size(); }
  // Adds `src` from frame `at` with equal-power pan (-1 left .. 1 right); grows as needed.
  void Add(std::size_t at, const Mono& src, float gain, float pan);
  void AddStereo(const Stereo& other, float gain);
};

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  uint64_t Next();
  float Uniform() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }  // [0, 1)
  float Bipolar() { return Uniform() * 2.0f - 1.0f; }
  int Int(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  bool Chance(float p) { return Uniform() < p; }

 private:
  uint64_t state_;
};

double MidiToHz(double midi);
std::size_t Frames(double seconds);

// Cookbook biquads, processed one sample at a time.
class Biquad {
 public:
  static Biquad LowPass(double hz, double q);
  static Biquad HighPass(double hz, double q);
  static Biquad BandPass(double hz, double q);  // 0 dB peak gain
  float Process(float x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// Band-limited sawtooth (polyBLEP), phase in cycles.
class Saw {
 public:
  float Next(double hz);

 private:
  double phase_ = 0;
};

float Envelope(double t, double attack, double decay);  // linear attack, exponential decay (decay = time constant)
void Scale(Mono& m, float gain);
void Normalize(Mono& m, float peak);
void FadeEdges(Mono& m, double inSeconds, double outSeconds);
float Peak(const Mono& m);
float SoftClip(float x);

// A small room (parallel combs into allpasses), mixed in place.
void Reverb(Mono& m, float wet, float room);
// Equal mix of both sides.
Mono Downmix(const Stereo& s);

}  // namespace assetgen
