// The null roles stand for "nothing there": what a part that talks to them can rely on when it
// runs alone in a test or a tool.
#include <gtest/gtest.h>

#include "engine/testing/TestHost.h"
#include "roles/IAdOffers.h"
#include "roles/ICatalog.h"
#include "roles/IEconomyScreens.h"
#include "roles/IMiniGames.h"
#include "roles/IMusic.h"
#include "roles/ISongs.h"
#include "roles/IStudioWorld.h"

namespace {

class Runner : public engine::Component {};

TEST(NullRoles, ARewardedAdWithoutANetworkFailsAtOnceAndNeverPays) {
  IAdOffers& ads = NullAdOffers::Instance();
  bool paid = false, failed = false;
  EXPECT_FALSE(ads.IsRewardedReady());
  ads.ShowRewarded([&] { paid = true; }, [&] { failed = true; });
  EXPECT_FALSE(paid);
  EXPECT_TRUE(failed);
  ads.ShowRewarded(nullptr, nullptr);  // both may be empty
}

TEST(NullRoles, StartUpStepsEndWithinTheFrameTheyStart) {
  engine::TestHost host;
  int done = 0;
  auto sequence = [&]() -> engine::Routine {
    co_await NullMusic::Instance().Init();
    co_await NullCatalog::Instance().Preload();
    co_await NullStudioWorld::Instance().Preload();
    ++done;
  };
  host.scene().CreateObject("Runner")->AddComponent<Runner>()->StartRoutine(sequence());
  EXPECT_EQ(done, 1);
}

TEST(NullRoles, AStudioWithoutScreensOrSongsIsAnIdleMenuThatEarnsNothingFromSongs) {
  EXPECT_EQ(NullEconomyScreens::Instance().CurrentState(), UISTATE::MENU);
  int visited = 0;
  NullSongs::Instance().ForEachSong([&](const SongEconomy&) { ++visited; });
  EXPECT_EQ(visited, 0);
  EXPECT_TRUE(NullMusic::Instance().CurrentClips()[0] == nullptr);
}

}  // namespace
