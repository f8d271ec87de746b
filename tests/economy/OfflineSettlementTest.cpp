// The arithmetic of settling an absence. The same cases run end to end through the game
// manager's preload in GameManagerTest; these pin the edges of the rule itself.
#include <gtest/gtest.h>

#include "economy/OfflineSettlement.h"

namespace {

// The base absence that the tests below vary. The level stays at its default, where the rate is
// 0.5, so the room's 10 per second is worth 5 for each second away.
OfflineSettlement::Input Away(double seconds) {
  OfflineSettlement::Input in;
  in.secondsAway = seconds;
  in.roomIncome[0] = 10;  // vocal studio at level 1
  in.fansPerSec = 1;
  in.fansTotal = 50;
  in.boostTime = 300;
  return in;
}

// Expected money is seconds times 10 times 0.5, so 121 s gives 605. The wait is exclusive: 120 s
// pays nothing, but one second more pays for the full 121. Past 7200 s the sum stays at 36000.
TEST(OfflineSettlement, MoneyStartsAfterTwoMinutesAndStopsAtTwoHours) {
  struct Row { double seconds; bool pays; int64_t money; };
  const Row rows[] = {
      {100, false, 0}, {120, false, 0}, {121, true, 605}, {3600, true, 18000}, {7200, true, 36000},
      {36000, true, 36000}, {1e9, true, 36000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.seconds);
    const auto out = OfflineSettlement::Settle(Away(r.seconds));
    EXPECT_EQ(out.isOfflineIncome, r.pays);
    EXPECT_EQ(out.tempMoney, BigInteger(r.money));
  }
}

// Neither money limit applies here: 100 s already adds 100 fans to the 50, and 36000 s adds 36000.
// At 299.9 s one second of boost is left, and 1e12 s must clamp to zero instead of overflowing the
// 32-bit counter.
TEST(OfflineSettlement, FansCountTheWholeAbsenceAndTheBoostStopsAtZero) {
  struct Row { double seconds; float fans; int32_t boost; };
  const Row rows[] = {{100, 150, 200}, {299.9, 349.9f, 1}, {300, 350, 0}, {36000, 36050, 0}, {1e12, 1e12f, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.seconds);
    const auto out = OfflineSettlement::Settle(Away(r.seconds));
    EXPECT_FLOAT_EQ(out.fansTotal, r.fans);
    EXPECT_EQ(out.boostTime, r.boost);
  }
}

TEST(OfflineSettlement, RateFollowsThePlayerLevelAndBoostedIncomeCounts) {
  OfflineSettlement::Input in = Away(3600);
  in.level = 101;               // rate 1.0
  in.roomIncome[0] = 20;        // the same room with a boost still running at departure
  // Rooms are summed before the rate applies: 20 + 8250 = 8270 per second.
  in.roomIncome[9] = 8250;
  EXPECT_EQ(OfflineSettlement::Settle(in).tempMoney, BigInteger(int64_t{3600} * 8270));
}

TEST(OfflineSettlement, AClockSetBackNeitherShrinksFansNorLengthensTheBoost) {
  for (double seconds : {-1.0, -3600.0, -1e9}) {
    SCOPED_TRACE(seconds);
    const auto out = OfflineSettlement::Settle(Away(seconds));
    EXPECT_TRUE(out.clockSetBack);
    EXPECT_FALSE(out.isOfflineIncome);
    EXPECT_EQ(out.tempMoney, BigInteger(0));
    EXPECT_EQ(out.fansTotal, 50.0f);
    EXPECT_EQ(out.boostTime, 300);
  }
  // The flag needs a strictly negative absence; no time at all is not a clock set back.
  EXPECT_FALSE(OfflineSettlement::Settle(Away(0)).clockSetBack);
}

}  // namespace

// Remainders are dropped, not rounded, so 7199 s stays at 1 h 59 min. A zero second unit is left
// out, and negative time reads as zero.
TEST(TimeAway, SpansSayTheTwoLargestWholeUnits) {
  const std::pair<double, const char*> cases[] = {
      {0, "0 min"},          {59, "0 min"},          {121, "2 min"},        {2700, "45 min"},
      {3600, "1 h"},         {7199, "1 h 59 min"},   {11520, "3 h 12 min"}, {36000, "10 h"},
      {86400, "1 d"},        {90000, "1 d 1 h"},     {-5, "0 min"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeAway::Span(seconds), text) << seconds;
  const TimeAway::Units units{"{0} Tage", "{0} Std.", "{0} Min."};
  EXPECT_EQ(TimeAway::Span(11520, units), "3 Std. 12 Min.");
}
