// The payout loop driven frame by frame on the test host.
#include <gtest/gtest.h>

#include <cmath>

#include "StudioFixture.h"

namespace {

using PayoutLoop = StudioFixture;

TEST_F(PayoutLoop, NothingChangesWhileTheTutorialIsPending) {
  SaveRecord([](UserData& record) {
    record.upgradeVocal = 5;
    record.boostTime = 50;
  });
  AddSong(100);
  // The raw stored text is compared, so a write that changed any part of the record would show.
  const std::string saved = host.engine().prefs().GetString(UserData::kDataKey);
  Launch();
  host.RunFor(60);
  EXPECT_EQ(host.engine().prefs().GetString(UserData::kDataKey), saved);  // nothing was saved
  EXPECT_EQ(gm->Money(), BigInteger(100));
  EXPECT_EQ(gm->FansTotal(), 0.0f);
  EXPECT_EQ(gm->BoostTime(), 50);
  EXPECT_EQ(gm->OfflineTime(), "");

  // Clearing the flag is enough to release the loop: the very next frame ticks, with no wait for a
  // second to pass. A lump is ten seconds of income, hence 4100 and 1000 on top of the 100 a new
  // record starts with.
  gm->SetTutorial(false);  // the tutorial's last step
  host.Step();
  // The first tick pays at once: the vocal studio boosted (410/s) and the song (100/s).
  EXPECT_EQ(gm->Money(), BigInteger(100 + 4100 + 1000));
  EXPECT_EQ(gm->FansTotal(), 1.0f);
  EXPECT_EQ(gm->BoostTime(), 49);
  EXPECT_NE(gm->OfflineTime(), "");
}

TEST_F(PayoutLoop, FirstTickPaysAtOnceThenThirteenPerSecondPaysOneHundredThirtyPerLump) {
  AddSong(13, 0);
  LaunchPastTutorial();
  // The starting 100 plus the first lump of 13 * 10.
  EXPECT_EQ(gm->Money(), BigInteger(230));
  BigInteger last = gm->Money();
  int lumps = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    host.Step();
    // Most frames pay nothing. Comparing the balance finds the lumps without relying on the loop's
    // own timers, and each change must then be exactly one lump.
    if (gm->Money() == last) continue;
    EXPECT_EQ(gm->Money() - last, BigInteger(130)) << "at " << Now();
    last = gm->Money();
    ++lumps;
  }
  // About one lump per ten seconds; drift may skip one now and then.
  EXPECT_GE(lumps, 4);
  EXPECT_LE(lumps, 6);
}

TEST_F(PayoutLoop, TheResultScreenPausesTicksAndTheFirstFrameAfterItTicks) {
  AddSong(0);
  LaunchPastTutorial([](UserData& record) { record.boostTime = 100; });
  host.RunFor(3);
  state = UISTATE::RESULT;
  const float fans = gm->FansTotal();
  const BigInteger money = gm->Money();
  const std::string stamp = gm->OfflineTime();
  // The wall clock moves as well as the frame time. Without this a stamp rewritten during the
  // pause would have the same text as the old one and go unnoticed.
  host.clock().Advance(std::chrono::seconds(30));
  host.RunFor(30);
  EXPECT_EQ(gm->FansTotal(), fans);
  EXPECT_EQ(gm->Money(), money);
  EXPECT_EQ(gm->OfflineTime(), stamp);
  const int32_t boost = gm->BoostTime();

  state = UISTATE::MENU;
  // The 30 paused seconds are not made up: one frame brings one tick, so one fan and one second of
  // boost.
  host.Step();
  EXPECT_EQ(gm->FansTotal(), fans + 1);
  EXPECT_EQ(gm->BoostTime(), boost - 1);
}

TEST_F(PayoutLoop, ATickScheduledBeforeTheTenthSecondThatRunsAfterItSkipsTheLump) {
  AddSong(7, 3600);
  LaunchPastTutorial();
  // The loop ticks once the time reaches nextPayoutTime, so a far value keeps it idle while the
  // frames run up to 29.99.
  gm->nextPayoutTime = 1e9f;  // hold the ticks back until the moment under test
  ASSERT_TRUE(host.RunUntil([this] { return Now() >= 29.99f; }, 40));
  // Whether a lump is due depends on the scheduled second, not on the time the tick runs. Here
  // floor(29.98) is 29, so no money comes although the frame lands at 30.01.
  gm->nextPayoutTime = 29.98f;
  // A single frame whose length is chosen to end at 30.01.
  host.Step(1, 30.01 - Now());
  const BigInteger money = gm->Money();
  const float fans = gm->FansTotal();
  ASSERT_NEAR(Now(), 30.01f, 1e-4);
  EXPECT_EQ(gm->nextPayoutTime, Now() + 1.0f);  // 31.01: the lump for 30 is gone
  EXPECT_NEAR(gm->nextPayoutTime, 31.01f, 1e-4);

  // The ticks now follow at about 31.01, 32.01 and so on. The first whose scheduled second divides
  // by ten is the one near 40, ten ticks later, and it pays 7 * 10 with nothing added for the lump
  // that was missed.
  ASSERT_TRUE(host.RunUntil([&] { return gm->Money() != money; }, 15));
  EXPECT_EQ(gm->Money() - money, BigInteger(70));
  EXPECT_GT(Now(), 40.0f);
  EXPECT_LT(Now(), 41.0f);
  EXPECT_EQ(std::floor(gm->nextGetMoney), 40.0f);
  EXPECT_EQ(gm->FansTotal() - fans, 10.0f);  // every tick in between ran, without money
}

TEST_F(PayoutLoop, ABoostOfOneHalvesIncomeFromTheTickAfterItEnds) {
  LaunchPastTutorial([](UserData& record) { record.upgradeVocal = 1; });  // 40/s, 80/s boosted
  // TickScheduledAt needs a time already past, and the latest one used below is 31.
  host.RunFor(41);
  gm->SetBoostTime(1);
  BigInteger money = gm->Money();
  // 20 divides by ten, so this tick pays 10 * 80. Income is taken before the boost is counted
  // down, so the last second of boost still doubles the whole lump.
  TickScheduledAt(20);
  EXPECT_EQ(gm->Money() - money, BigInteger(800));
  EXPECT_EQ(gm->BoostTime(), 0);
  money = gm->Money();
  // The boost is now zero, so the same lump is 10 * 40.
  TickScheduledAt(30);
  EXPECT_EQ(gm->Money() - money, BigInteger(400));
  // 31 is no payout second; the tick runs just to show that the counter does not go below zero.
  TickScheduledAt(31);
  EXPECT_EQ(gm->BoostTime(), 0);  // stays at zero
}

TEST_F(PayoutLoop, TheStampIsRefreshedOnTicksScheduledAtAMultipleOfFour) {
  AddSong(0);
  LaunchPastTutorial();
  int writes = 0;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    // Read before the step, because a tick overwrites it with the time of the next one.
    const float scheduled = gm->nextPayoutTime;
    const float fans = gm->FansTotal();
    const std::string stamp = gm->OfflineTime();
    // The clock moves on each frame so that a fresh stamp differs from the last; with a still
    // clock a rewrite could not be told from no write.
    host.clock().Advance(std::chrono::milliseconds(17));
    host.Step();
    // The song brings one fan per tick, so an unchanged count means that no tick ran in this
    // frame.
    if (gm->FansTotal() == fans) {
      EXPECT_EQ(gm->OfflineTime(), stamp);  // no tick, no stamp
      continue;
    }
    // The low two bits of the whole second are zero for multiples of four: 8.02 gives 8 & 3 = 0
    // and is due, 9.02 gives 1 and is not.
    const bool due = (static_cast<int64_t>(std::floor(scheduled)) & 3) == 0;
    EXPECT_EQ(gm->OfflineTime() != stamp, due) << "tick scheduled at " << scheduled;
    if (due) {
      EXPECT_EQ(gm->OfflineTime(), StampNow());
      ++writes;
    }
  }
  // Forty seconds hold about ten multiples of four; the range leaves room for drift that skips
  // one.
  EXPECT_GE(writes, 8);
  EXPECT_LE(writes, 11);
}

TEST_F(PayoutLoop, TheOpenScreenIsRefreshedEachTick) {
  LaunchPastTutorial();
  // Brings the time past 1, which the ticks below are scheduled at.
  host.RunFor(2);
  const std::pair<UISTATE, const char*> cases[] = {
      {UISTATE::HIRING, "refreshHiring"}, {UISTATE::SONGLAB, "refreshSongMaker"}, {UISTATE::MENU, nullptr}};
  int menuUpdates = 0;
  Subscription menu = gm->signals.payout.Subscribe([&] { ++menuUpdates; });
  for (const auto& [screen, refresh] : cases) {
    state = screen;
    calls.clear();
    TickScheduledAt(1);
    EXPECT_EQ(calls, refresh ? std::vector<std::string>{refresh} : std::vector<std::string>{});
  }
  // The payout signal comes with each of the three ticks, also on the menu, where no refresh hook
  // is called.
  EXPECT_EQ(menuUpdates, 3);
}

// The screens learn each change from the value that comes with it, in the order the tick makes
// them, and the tick's end comes last.
TEST_F(PayoutLoop, EachTickPublishesWhatChangedWithTheNewValue) {
  AddSong(13);
  LaunchPastTutorial([](UserData& record) { record.boostTime = 5; });
  std::vector<std::string> heard;
  EconomySignals& s = gm->signals;
  Subscription money = s.money.Subscribe([&](const BigInteger& v) { heard.push_back("money " + v.ToString()); });
  Subscription boost = s.boost.Subscribe([&](int32_t v) { heard.push_back("boost " + std::to_string(v)); });
  Subscription fans = s.fans.Subscribe([&](float v) { heard.push_back("fans " + std::to_string(static_cast<int>(v))); });
  Subscription tick = s.payout.Subscribe([&] { heard.push_back("tick"); });
  const BigInteger before = gm->Money();
  // The tick changes these values, so they are read first and the expected texts are built from
  // them.
  const int32_t boostBefore = gm->BoostTime();
  const int fansBefore = static_cast<int>(gm->FansTotal());
  TickScheduledAt(0);  // a whole multiple of ten seconds: a lump is paid
  EXPECT_EQ(heard, (std::vector<std::string>{"money " + gm->Money().ToString(), "boost " + std::to_string(boostBefore - 1),
                                             "fans " + std::to_string(fansBefore + 1), "tick"}));
  EXPECT_GT(gm->Money(), before);

  heard.clear();
  // Set before the subscriptions exist, so these two calls are not heard and the later 5 and 0 are
  // real changes.
  gm->SetLevel(4);
  gm->SetExperience(12);
  Subscription level = s.level.Subscribe([&](int32_t v) { heard.push_back("level " + std::to_string(v)); });
  Subscription experience = s.experience.Subscribe([&](int32_t v) { heard.push_back("exp " + std::to_string(v)); });
  gm->SetLevel(5);
  gm->SetExperience(0);
  EXPECT_EQ(heard, (std::vector<std::string>{"level 5", "exp 0"}));
}

TEST_F(PayoutLoop, LumpsBeyondThirtyTwoBitsAreNotWrapped) {
  AddSong(2'000'000'000, 0);
  LaunchPastTutorial();
  EXPECT_EQ(gm->Money(), BigInteger(int64_t{20'000'000'000} + 100));
  // The mini-game sum is thirty seconds of income, 2,000,000,000 * 30, and must not wrap either.
  EXPECT_EQ(gm->GetMoneyMiniGame(), BigInteger(int64_t{60'000'000'000}));
}

TEST_F(PayoutLoop, TimeCountersRunOnlyWhileTheirScreenIsOpen) {
  LaunchPastTutorial();
  gm->SetIsMinigame(true);
  host.RunFor(2.5);
  gm->SetIsMinigame(false);
  gm->SetIsUpgrade(true);
  // The result screen stops the ticks, but the counters add up frame time apart from them.
  state = UISTATE::RESULT;  // counted even while ticks are paused
  host.RunFor(1.5);
  // The tolerance allows for about one frame at either end of the run.
  EXPECT_NEAR(gm->minigameTimer, 2.5f, 0.02f);
  EXPECT_NEAR(gm->upgradeTimer, 1.5f, 0.02f);
  EXPECT_EQ(gm->songLabTimer, 0.0f);
}

}  // namespace
