#pragma once
// The economy's formulas over plain values. They are 32-bit on purpose: every float operation is
// rounded to single precision (the build forbids fused multiply-add), so the figures the screens
// show (52.499996, 909.99994, 19979/s) come out exactly the same on every machine.
#include <cstdint>

#include "economy/BigInteger.h"

class IncomeRules {
 public:
  static constexpr int32_t kRoomCount = 10;
  static constexpr int32_t kMaxUpgradeLevel = 30;
  static constexpr bool IsRoom(int32_t id) { return id >= 0 && id < kRoomCount; }

  // Base income per second of a room (no level multiplier); 0 when locked or not a room.
  static float CalculateIncome(int32_t id, int32_t upgradeLevel, int32_t boostTime);
  // ((level - 1) + 100) / 25: 4.0 at level 1, 5.0 at level 26.
  static float LevelMultiplier(int32_t level);
  // The offline rate, an eighth of the level multiplier: ((level - 1) + 100) / 200.
  static float OfflineRate(int32_t level);
  // What one room adds to the paid income per second: the whole part of income x multiplier.
  static float RoomTerm(float income, float multiplier);
  // Fans per second a produced song adds (it is authored in fans per hour).
  static float FansPerSecond(int32_t fansIncrement);

  static float NeededExp(int32_t level);
  static bool IncreaseLevel(int32_t experience, int32_t level);
  // Prize of a jump of `levelsGained` levels ending at `level`: sum of k x 20000 + 10000.
  static BigInteger LevelUpPrize(int32_t level, int32_t levelsGained);

  // Truncation toward zero that stays defined beyond the 32-bit range (saturates; NaN gives 0).
  static int32_t TruncateToInt32(float value);
  static int32_t TruncateToInt32(double value);
};
