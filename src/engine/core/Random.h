#pragma once
// The engine's one seedable generator.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }
  // [min, max): the upper bound is excluded; returns min when max <= min.
  int Range(int min, int max);
  // [min, max]: both ends included.
  float Range(float min, float max);
  float Value() { return Range(0.0f, 1.0f); }  // [0, 1]
  std::mt19937_64& generator() { return gen_; }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
