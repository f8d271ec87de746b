/*
 * Evaluates the economy's formulas from the arguments and one constant rate table, keeping no
 * state, so calls can come in any order. A room's income goes from CalculateIncome into RoomTerm
 * along with a level multiplier. Float results become int32_t only through Saturate, which
 * IncreaseLevel relies on at high levels.
 */
#include "economy/IncomeRules.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

struct RoomRate {
  float step;    // tier bonus per five levels
  int32_t base;  // income per level
};

constexpr std::array<RoomRate, IncomeRules::kRoomCount> kRates{{
    {0.05f, 10}, {0.10f, 12}, {0.15f, 15}, {0.20f, 19}, {0.25f, 25},
    {0.30f, 30}, {0.35f, 35}, {0.40f, 40}, {0.45f, 45}, {0.50f, 55},
}};

template <class F>
int32_t Saturate(F value) {
  if (std::isnan(value)) return 0;
  // As a float the int32_t maximum rounds up to 2147483648, so the test needs >=: that value
  // itself would not fit the cast below.
  if (value >= static_cast<F>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<F>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace

float IncomeRules::CalculateIncome(int32_t id, int32_t upgradeLevel, int32_t boostTime) {
  if (id < 0 || id >= kRoomCount || upgradeLevel <= 0) return 0.0f;
  const RoomRate& rate = kRates[static_cast<size_t>(id)];
  // The boost adds one to the factor; it does not double the tier bonus.
  const float boost = boostTime >= 1 ? 2.0f : 1.0f;
  // Integer division, so levels 5 to 9 share tier 1. Room 0 at level 10 gives (1 + 2 x 0.05) x 100
  // = 110, or 210 with a boost.
  const float tier = static_cast<float>(upgradeLevel / 5);
  // Widened before the product so an out-of-range level cannot overflow; every real level fits.
  const float levelIncome = static_cast<float>(static_cast<int64_t>(upgradeLevel) * rate.base);
  const float factor = boost + tier * rate.step;
  return factor * levelIncome;
}

float IncomeRules::LevelMultiplier(int32_t level) {
  return static_cast<float>(static_cast<int64_t>(level) - 1 + 100) / 25.0f;
}

float IncomeRules::OfflineRate(int32_t level) {
  return static_cast<float>(static_cast<int64_t>(level) - 1 + 100) / 200.0f;
}

float IncomeRules::RoomTerm(float income, float multiplier) {
  // Room 0 at level 5 earns 52.499996; times 4 that is 209.99998, so 209 is kept.
  const float product = income * multiplier;
  return std::trunc(product);
}

float IncomeRules::FansPerSecond(int32_t fansIncrement) {
  return static_cast<float>(fansIncrement) / 3600.0f;
}

float IncomeRules::NeededExp(int32_t level) {
  const float tier = static_cast<float>(level / 5);
  const float levelExp = static_cast<float>(static_cast<int64_t>(level) * 100 + 100);
  const float factor = tier * 0.3f + 1.0f;
  return factor * levelExp;
}

bool IncomeRules::IncreaseLevel(int32_t experience, int32_t level) {
  return experience >= TruncateToInt32(NeededExp(level));
}

BigInteger IncomeRules::LevelUpPrize(int32_t level, int32_t levelsGained) {
  int64_t sum = 0;
  // A jump of two levels ending at 5 pays 90000 + 110000 = 200000; zero levels gained leaves the
  // loop empty and the prize 0.
  for (int64_t k = static_cast<int64_t>(level) - levelsGained + 1; k <= level; ++k) sum += k * 20000 + 10000;
  return BigInteger(sum);
}

int32_t IncomeRules::TruncateToInt32(float value) { return Saturate(value); }
int32_t IncomeRules::TruncateToInt32(double value) { return Saturate(value); }
