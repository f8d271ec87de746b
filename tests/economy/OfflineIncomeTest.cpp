// Settling the time away during the preload, from the stamp of the last session.
#include <gtest/gtest.h>

#include <chrono>

#include "StudioFixture.h"
#include "economy/BigIntegerFormatter.h"

namespace {

using namespace std::chrono_literals;

class OfflineIncome : public StudioFixture {
 protected:
  // The player left `away` ago with the studio in `edit`'s state, and comes back now.
  void ReturnAfter(std::chrono::seconds away, const std::function<void(UserData&)>& edit) {
    LaunchAfter(away, [&](UserData& record) {
      record.tutorial = false;
      edit(record);
    });
  }
  void LaunchAfter(std::chrono::seconds away, const std::function<void(UserData&)>& edit) {
    SaveRecord([&](UserData& record) {
      record.offlineTime = StampNow();
      edit(record);
    });
    host.clock().Advance(away);
    Launch();
  }
  // What the offline-income screen shows.
  std::string Earning() { return "$" + BigIntegerFormatter::FormatWithSuffix(gm->TempMoney()); }
};

struct AwayCase {
  const char* name;
  std::chrono::seconds away;
  int32_t vocal, boost;
  bool pays;
  int64_t money;
  float fans;
  int32_t boostLeft;
};

TEST_F(OfflineIncome, SettlesMoneyFansAndBoostForTheTimeAway) {
  const AwayCase cases[] = {
      {"100 s: no money", 100s, 1, 300, false, 0, 100, 200},
      {"121 s, all rooms locked", 121s, 0, 0, true, 0, 121, 0},
      {"vocal alone for an hour", 3600s, 1, 0, true, 18000, 3600, 0},
      // Money for two hours, at the boosted rate the studio had when the player left.
      {"10 hours with a boost", 36000s, 1, 1800, true, 72000, 36000, 0},
  };
  for (const AwayCase& c : cases) {
    SCOPED_TRACE(c.name);
    host.Restart();
    songs = {{true, 0, 3600}};
    ReturnAfter(c.away, [&](UserData& record) {
      record.upgradeVocal = c.vocal;
      record.boostTime = c.boost;
    });
    EXPECT_EQ(gm->isOfflineIncome, c.pays);
    EXPECT_EQ(gm->TempMoney(), BigInteger(c.money));
    // The first tick has run by now and added its own fan.
    EXPECT_EQ(gm->FansTotal(), c.fans + 1);
    EXPECT_EQ(gm->BoostTime(), std::max(c.boostLeft - 1, 0));
    EXPECT_EQ(gm->OfflineTime(), StampNow());  // a new stamp after the settlement
  }
}

TEST_F(OfflineIncome, TheScreenShowsDollarAndTheShortForm) {
  ReturnAfter(121s, [](UserData&) {});
  EXPECT_EQ(Earning(), "$0");
  host.Restart();
  ReturnAfter(3600s, [](UserData& record) { record.upgradeManagement = 30; });
  EXPECT_EQ(gm->TempMoney(), BigInteger(int64_t{6600} * 3600 / 2));
  EXPECT_EQ(Earning(), "$11.88M");
}

// The welcome-back screen's numbers and the log line say the same absence.
TEST_F(OfflineIncome, TheTimeAwayIsKeptForTheScreenAndLoggedOnce) {
  struct Case {
    std::chrono::seconds away;
    double counted;
    bool capped;
    const char* line;
  };
  const Case cases[] = {
      {11520s, 7200, true, "away for 3 h 12 min (11520 s), income counted for 2 h (7200 s): 36000 to collect"},
      {2700s, 2700, false, "away for 45 min (2700 s), income counted for 45 min (2700 s): 13500 to collect"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    host.Restart();
    ReturnAfter(c.away, [](UserData& record) { record.upgradeVocal = 1; });
    EXPECT_EQ(gm->OfflineAway().seconds, static_cast<double>(c.away.count()));
    EXPECT_EQ(gm->OfflineAway().countedSeconds, c.counted);
    EXPECT_EQ(gm->OfflineAway().capped, c.capped);
    EXPECT_EQ(host.log().Count(engine::LogLevel::Info, c.line), 1);
  }
}

TEST_F(OfflineIncome, AClockSetBackLeavesFansAndBoostAlone) {
  ReturnAfter(-3600s, [](UserData& record) {
    record.upgradeVocal = 3;
    record.fansTotal = 500;
    record.boostTime = 100;
  });
  EXPECT_FALSE(gm->isOfflineIncome);
  EXPECT_EQ(gm->TempMoney(), BigInteger(0));
  EXPECT_EQ(gm->FansTotal(), 500.0f);
  EXPECT_EQ(gm->BoostTime(), 99);  // only the first tick's second
  EXPECT_EQ(host.log().Count(engine::LogLevel::Warning, "clock was set back"), 1);
}

TEST_F(OfflineIncome, NothingIsSettledWithoutAStampOrDuringTheTutorial) {
  LaunchAfter(3600s, [](UserData& record) {
    record.upgradeVocal = 1;
    record.boostTime = 100;
  });
  EXPECT_FALSE(gm->isOfflineIncome);
  EXPECT_EQ(gm->BoostTime(), 100);
  EXPECT_EQ(gm->FansTotal(), 0.0f);

  host.Restart();
  ReturnAfter(3600s, [](UserData& record) {
    record.upgradeVocal = 1;
    record.offlineTime = "";
  });
  EXPECT_FALSE(gm->isOfflineIncome);
  EXPECT_EQ(gm->OfflineTime(), StampNow());  // the first stamp of a finished tutorial
}

TEST_F(OfflineIncome, AnUnreadableStampSettlesNothingAndIsReplaced) {
  ReturnAfter(3600s, [](UserData& record) {
    record.upgradeVocal = 1;
    record.offlineTime = "yesterday";
  });
  EXPECT_FALSE(gm->isOfflineIncome);
  EXPECT_EQ(gm->OfflineTime(), StampNow());
}

}  // namespace
