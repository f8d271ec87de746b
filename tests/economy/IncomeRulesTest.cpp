// The income, experience and price rules, checked against the figures the screens show. Floats
// are compared exactly: the single-precision roundings are the behaviour, not noise.
#include <gtest/gtest.h>

#include <array>

#include "economy/IncomeRules.h"
#include "economy/LevelProgress.h"
#include "economy/UpgradeCost.h"

namespace {

// The ids double as row indexes into the price tables further down.
constexpr int32_t kVocal = 0, kGuitar = 1, kHRD = 8, kManagement = 9;

struct IncomeCase {
  int32_t id, upgrade, boost;
  float income;     // CalculateIncome
  int32_t level;    // player level
  float paidTerm;   // what the room adds to the paid income per second
};

TEST(IncomeRules, RoomIncomeAndPaidTermRoundInSinglePrecision) {
  // A boost counts as on or off, so 1 and 1800 give the same income. It raises the vocal factor at
  // level 10 from 1.1 to 2.1, and for management at 30 it turns 1650 x 4 = 6600 into 1650 x 5 =
  // 8250.
  const IncomeCase cases[] = {
      {kVocal, 1, 0, 10.0f, 1, 40.0f},
      {kVocal, 5, 0, 52.499996f, 1, 209.0f},     // not 52.5 and 210
      {kVocal, 10, 0, 110.0f, 1, 440.0f},
      {kVocal, 10, 1, 209.99998f, 1, 839.0f},    // boost adds one to the factor only
      {kVocal, 10, 1800, 209.99998f, 1, 839.0f},
      {kHRD, 30, 0, 4994.9995f, 1, 19979.0f},    // not 4995 and 19980
      {kManagement, 30, 0, 6600.0f, 1, 26400.0f},
      {kManagement, 30, 5, 8250.0f, 3, 33660.0f},
      {kGuitar, 4, 0, 48.0f, 2, 193.0f},         // 48 x 4.04 = 193.92
  };
  for (const IncomeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "room " << c.id << " at " << c.upgrade << " boost " << c.boost);
    const float income = IncomeRules::CalculateIncome(c.id, c.upgrade, c.boost);
    EXPECT_EQ(income, c.income);
    // The term is the product cut to a whole number, so a tiny shortfall costs a full unit:
    // 209.99998 x 4 = 839.99992 gives 839.
    EXPECT_EQ(IncomeRules::RoomTerm(income, IncomeRules::LevelMultiplier(c.level)), c.paidTerm);
  }
  // Guards the table itself: 52.499996f and 52.5f are different floats, so the exact comparison
  // above can tell them apart.
  EXPECT_NE(IncomeRules::CalculateIncome(kVocal, 5, 0), 52.5f);
}

TEST(IncomeRules, LockedRoomsAndUnknownIdsEarnNothingEvenWithBoost) {
  // The boost must not lift a locked room above zero, although it adds to the factor of an open
  // one.
  for (int32_t upgrade : {0, -1, -30}) EXPECT_EQ(IncomeRules::CalculateIncome(kVocal, upgrade, 100), 0.0f);
  for (int32_t id : {-1, 10, 99}) EXPECT_EQ(IncomeRules::CalculateIncome(id, 10, 0), 0.0f);
}

TEST(IncomeRules, LevelMultiplierAndOfflineRate) {
  EXPECT_EQ(IncomeRules::LevelMultiplier(1), 4.0f);
  EXPECT_EQ(IncomeRules::LevelMultiplier(2), 4.04f);
  // The multiplier grows by 0.04 for each level above the first: 4 + 25 x 0.04 = 5.
  EXPECT_EQ(IncomeRules::LevelMultiplier(26), 5.0f);
  EXPECT_EQ(IncomeRules::OfflineRate(1), 0.5f);
  EXPECT_EQ(IncomeRules::OfflineRate(101), 1.0f);
}

TEST(IncomeRules, ExperienceNeededAndTheThresholdUsedForLevelUp) {
  struct Row { int32_t level; float needed; int32_t threshold; };
  // The threshold is the needed amount cut to a whole number, so level 6 needs 909 points, not
  // 910. Each row is tried at the threshold and one point below it, which pins the exact edge.
  const Row rows[] = {{1, 200, 200},   {2, 300, 300},   {4, 500, 500},     {5, 780, 780},
                      {6, 909.99994f, 909}, {9, 1300, 1300}, {10, 1760, 1760}, {20, 4620, 4620},
                      {50, 20400, 20400}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    EXPECT_EQ(IncomeRules::NeededExp(r.level), r.needed);
    EXPECT_TRUE(IncomeRules::IncreaseLevel(r.threshold, r.level));
    EXPECT_FALSE(IncomeRules::IncreaseLevel(r.threshold - 1, r.level));
  }
}

TEST(IncomeRules, AThresholdBeyondThirtyTwoBitsStaysAtTheTop) {
  EXPECT_EQ(LevelProgress::Threshold(100000), INT32_MAX);
  // Experience equal to the capped threshold still buys one level, and subtracting the threshold
  // leaves zero.
  const LevelProgress p = LevelProgress::Add(100000, INT32_MAX, 0, 1);
  EXPECT_EQ(p.level, 100001);
  EXPECT_EQ(p.experience, 0);
}

TEST(IncomeRules, LevelUpPrizeSumsEveryLevelOfTheJump) {
  EXPECT_EQ(IncomeRules::LevelUpPrize(2, 1), BigInteger(50000));
  EXPECT_EQ(IncomeRules::LevelUpPrize(3, 2), BigInteger(120000));
  // The second argument is the number of levels gained, so a jump of zero pays nothing.
  EXPECT_EQ(IncomeRules::LevelUpPrize(3, 0), BigInteger(0));
}

TEST(IncomeRules, TruncationSaturatesInsteadOfWrapping) {
  EXPECT_EQ(IncomeRules::TruncateToInt32(-2.9f), -2);
  // Converting a float beyond the int32_t range with a plain cast is undefined in C++, so large
  // values stop at the limits and NaN becomes zero.
  EXPECT_EQ(IncomeRules::TruncateToInt32(3e9f), INT32_MAX);
  EXPECT_EQ(IncomeRules::TruncateToInt32(-3e9), INT32_MIN);
  EXPECT_EQ(IncomeRules::TruncateToInt32(std::numeric_limits<float>::quiet_NaN()), 0);
}

// m for levels 0-4, 5-9, 10-14, 15-19, 20-24, 25-29, room by room.
constexpr std::array<std::array<int32_t, 6>, 10> kTierMultipliers{{
    {1, 4, 7, 10, 13, 16},  {1, 4, 8, 12, 16, 20},  {1, 5, 10, 14, 19, 23}, {1, 6, 11, 16, 21, 27},
    {1, 6, 12, 18, 24, 30}, {1, 7, 14, 20, 27, 34}, {1, 8, 15, 22, 30, 37}, {1, 9, 17, 25, 33, 41},
    {1, 9, 18, 27, 35, 44}, {1, 10, 19, 29, 38, 48},
}};
// Indexed by room id, in the same order as the rows of tier multipliers.
constexpr std::array<int32_t, 10> kLevelCost{1500, 2700, 4100, 5700, 7500, 9500, 11700, 14100, 16700, 19500};

TEST(UpgradeCost, EveryPriceIsLevelPlusOneTimesCostTimesTier) {
  BigInteger highest;
  for (int32_t id = 0; id < 10; ++id) {
    // Level 29 falls in the last of the six tiers, 29 / 5 = 5. A level of 30 would read past the
    // end of the row.
    for (int32_t level = 0; level < 30; ++level) {
      SCOPED_TRACE(testing::Message() << "room " << id << " level " << level);
      const int32_t m = kTierMultipliers[id][level / 5];
      EXPECT_EQ(UpgradeCost::TierMultiplier(id, level), m);
      const BigInteger price = UpgradeCost::CalculateUpgradeCost(id, level);
      // Worked example: vocal at level 5 is in tier 1, so the price is 6 x 1500 x 4 = 36000.
      EXPECT_EQ(price, BigInteger(int64_t{level + 1} * kLevelCost[id] * m));
      // Tracks the maximum over all 300 prices. It should come from the last room and level, 30 x
      // 19500 x 48 = 28080000.
      if (price > highest) highest = price;
    }
  }
  EXPECT_EQ(highest, BigInteger(28080000));  // management from 29 to 30, the largest price
}

TEST(UpgradeCost, QuotedPricesAndIdsOutsideTheRooms) {
  EXPECT_EQ(UpgradeCost::CalculateUpgradeCost(kVocal, 0), BigInteger(1500));
  EXPECT_EQ(UpgradeCost::CalculateUpgradeCost(kVocal, 1), BigInteger(3000));
  // The price belongs to the current level, so the step from 4 to 5 still uses the first tier, 5 x
  // 1500 x 1. The next step moves to the second tier and costs almost five times as much.
  EXPECT_EQ(UpgradeCost::CalculateUpgradeCost(kVocal, 4), BigInteger(7500));
  EXPECT_EQ(UpgradeCost::CalculateUpgradeCost(kVocal, 5), BigInteger(36000));
  EXPECT_EQ(UpgradeCost::CalculateUpgradeCost(kVocal, 29), BigInteger(720000));
  EXPECT_EQ(UpgradeCost::CalculateUpgradeCost(kManagement, 29), BigInteger(28080000));
  // Ids on either side of the ten rooms give a price of zero instead of reading outside a table.
  EXPECT_EQ(UpgradeCost::CalculateUpgradeCost(-1, 3), BigInteger(0));
  EXPECT_EQ(UpgradeCost::CalculateUpgradeCost(10, 3), BigInteger(0));
}

}  // namespace
