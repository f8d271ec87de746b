#include "economy/UpgradeCost.h"

#include <array>

#include "economy/IncomeRules.h"

namespace {

struct RoomPrice {
  int32_t cost;  // price of one level before the tier multiplier
  float tierStep;
};

constexpr std::array<RoomPrice, IncomeRules::kRoomCount> kPrices{{
    {1500, 3.1f}, {2700, 3.8f}, {4100, 4.5f}, {5700, 5.2f}, {7500, 5.9f},
    {9500, 6.6f}, {11700, 7.3f}, {14100, 8.0f}, {16700, 8.7f}, {19500, 9.4f},
}};


}  // namespace

int32_t UpgradeCost::TierMultiplier(int32_t id, int32_t level) {
  if (!IncomeRules::IsRoom(id)) return 0;
  const float tier = static_cast<float>(level / 5);
  const float product = tier * kPrices[static_cast<size_t>(id)].tierStep;
  return IncomeRules::TruncateToInt32(product + 1.0f);
}

BigInteger UpgradeCost::CalculateUpgradeCost(int32_t id, int32_t level) {
  if (!IncomeRules::IsRoom(id)) return BigInteger();
  const int64_t cost = kPrices[static_cast<size_t>(id)].cost;
  // Every price of a real level (0..29) fits in 32 bits; widening keeps levels past the cap,
  // which no menu offers, from wrapping into a negative price.
  const int64_t base = static_cast<int64_t>(level) * cost + cost;
  return BigInteger(base) * BigInteger(TierMultiplier(id, level));
}
