#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int64_t> dist(min, static_cast<int64_t>(max) - 1);
  return static_cast<int>(dist(gen_));
}

// 24 random bits over 2^24 - 1 steps, so 0 and 1 are both reachable (a half-open [0, 1)
// distribution would never give the upper bound).
float Random::Range(float min, float max) {
  constexpr uint64_t kSteps = (1u << 24) - 1;
  const float u = static_cast<float>(gen_() >> 40) / static_cast<float>(kSteps);
  const float v = min + (max - min) * u;
  return std::clamp(v, std::min(min, max), std::max(min, max));
}

}  // namespace engine
