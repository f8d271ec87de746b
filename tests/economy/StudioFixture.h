#pragma once
// A studio on the test host: a game manager whose hooks stand in for the screens, the song list
// and analytics, a saved record as a previous session left it, and the preload run to its end.
// The wall clock moves only when a test moves it, so offline absences are exact.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/GameManager.h"
#include "economy/OfflineStamp.h"
#include "economy/UserData.h"
#include "engine/testing/TestHost.h"

class StudioFixture : public testing::Test {
 protected:
  StudioFixture() : host(Options()) {}

  static engine::TestHostOptions Options() {
    engine::TestHostOptions options;
    options.clockFollowsFrames = false;
    return options;
  }

  // A record saved by an earlier session.
  void SaveRecord(const std::function<void(UserData&)>& edit) {
    UserData record;
    edit(record);
    record.Save();
    record.SaveBigInteger();
  }
  std::string StampNow() { return OfflineStamp::Now(host.clock()); }

  void Launch() {
    gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    Wire(gm->hooks);
    gm->StartRoutine(gm->Preload());
    ASSERT_TRUE(host.RunUntil([this] { return gm->doneLoad; }, 1.0));
  }
  void LaunchPastTutorial(const std::function<void(UserData&)>& edit = [](UserData&) {}) {
    SaveRecord([&](UserData& record) {
      record.tutorial = false;
      edit(record);
    });
    Launch();
  }

  // The next frame runs a tick as if it had been scheduled at `scheduled` (a time already past).
  void TickScheduledAt(float scheduled) {
    ASSERT_GT(host.engine().time().time, scheduled);
    gm->nextPayoutTime = scheduled;
    host.Step();
  }
  float Now() { return host.engine().time().time; }

  // A produced song paying `money` per second and one fan per second: fans count the ticks.
  void AddSong(int32_t money, int32_t fansPerHour = 3600, bool produced = true) {
    songs.push_back({produced, money, fansPerHour});
  }

  engine::TestHost host;
  GameManager* gm = nullptr;
  UISTATE state = UISTATE::MENU;
  std::vector<SongEconomy> songs;
  std::vector<std::string> calls;  // hooks and analytics events, in the order they came

 private:
  void Wire(GameManagerHooks& hooks) {
    hooks.currentState = [this] { return state; };
    hooks.forEachSong = [this](const GameManagerHooks::SongVisitor& visit) {
      for (const SongEconomy& song : songs) visit(song);
    };
    hooks.logEvent = [this](const std::string& name, const std::string& id, const std::string& content) {
      calls.push_back(name + " " + id + "=" + content);
    };
    hooks.refreshHiring = [this] { calls.push_back("refreshHiring"); };
    hooks.refreshSongMaker = [this] { calls.push_back("refreshSongMaker"); };
    hooks.setCurrentMiniGame = [this](int32_t id) { calls.push_back("miniGame " + std::to_string(id)); };
    hooks.loadInterstitial = [this] { calls.push_back("loadInterstitial"); };
    hooks.startTransition = [this](int32_t stage, float delay) {
      calls.push_back("transition " + std::to_string(stage) + " " + std::to_string(static_cast<int>(delay)));
    };
    hooks.setQuickPlay = [this] { calls.push_back("setQuickPlay"); };
    hooks.tutorialCamera = [this] { calls.push_back("tutorialCamera"); };
    hooks.resetCameraPosition = [this] { calls.push_back("resetCamera"); };
    hooks.setVolumeProfile = [this](int32_t profile) { calls.push_back("profile " + std::to_string(profile)); };
  }
};
