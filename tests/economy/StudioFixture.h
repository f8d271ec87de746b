#pragma once
// A studio on the test host: a game manager whose roles are stand-ins for the screens, the song
// list and analytics, a saved record as a previous session left it, and the preload run to its end.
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
 private:
  // Every part the economy talks to, as one stand-in that writes down what it is asked.
  struct StandIns : IEconomyScreens, ISongScreens, ISongs, IAnalyticsEvents, IMiniGames, IAdOffers, IStudioCamera,
                    IDisplaySettings {
    StudioFixture& f;
    explicit StandIns(StudioFixture& fixture) : f(fixture) {}
    void Note(std::string call) { f.calls.push_back(std::move(call)); }

    UISTATE CurrentState() const override { return f.state; }
    void StartTransition(int32_t stage, float delay) override {
      Note("transition " + std::to_string(stage) + " " + std::to_string(static_cast<int>(delay)));
    }
    void SetQuickPlay() override { Note("setQuickPlay"); }
    void RefreshHiring() override { Note("refreshHiring"); }
    void RefreshSongMaker() override { Note("refreshSongMaker"); }
    void SongLabEnableUI() override {}
    void SongLabCheckTutorial(int32_t) override {}
    bool SongLabPointerShown() const override { return false; }
    void HideSongLabPointer() override {}
    void InitSongs() override {}
    void ForEachSong(const SongVisitor& visit) const override {
      for (const SongEconomy& song : f.songs) visit(song);
    }
    void LogEvent(const std::string& name, const std::string& id, const std::string& content) override {
      Note(name + " " + id + "=" + content);
    }
    void Init() override {}
    void SetCurrentMiniGame(int32_t id) override { Note("miniGame " + std::to_string(id)); }
    void PlayChosenMiniGame() override {}
    void LoadInterstitial() override { Note("loadInterstitial"); }
    void ShowInterstitial() override {}
    bool IsRewardedReady() const override { return false; }
    void ShowRewarded(std::function<void()>, std::function<void()>) override {}
    float Aspect() const override { return aspect; }
    void SetZoomUpperBound(float fov) override { zoomUpperBound = fov; }
    void EnableController(bool) override {}
    void ResetPosition() override { Note("resetCamera"); }
    void TutorialCamera() override { Note("tutorialCamera"); }
    void ShowVocalStudio() override {}
    void UpdateBounds() override {}
    void SetMultiTouch(bool) override {}
    void SetTargetFrameRate(int32_t rate) override { fps = rate; }
    void SetVolumeProfile(int32_t profile) override { Note("profile " + std::to_string(profile)); }

    float aspect = 720.0f / 1280.0f;
    float zoomUpperBound = 0;
    int32_t fps = 0;
  };

 protected:
  StandIns standIns{*this};

  void Connect(GameManager& manager) {
    manager.roles = {&standIns, &standIns, &standIns, &NullStudioWorld::Instance(), &standIns, &standIns,
                     &standIns,  &standIns, &standIns};
  }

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
    Connect(*gm);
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

};
