#pragma once
// The whole game on the test host, as tests/game builds it, with a returning player in the
// studio: helpers to start a set the way the studio does, to spawn one that the set check
// holds back (to play a member up to its hand-over), and a session for the pointer driver.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

#include "driver/GameSession.h"
#include "driver/PointerDriver.h"
#include "economy/GameManager.h"
#include "economy/UserData.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestHost.h"
#include "game/StudioGame.h"
#include "minigames/B_MiniGame.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameManager.h"
#include "minigames/UIGameplay.h"
#include "minigames/UIResult.h"
#include "roles/IAdOffers.h"
#include "screens/UIManager.h"

namespace minigames_test {

// Ads under the test's hand: ready or not, and each request kept until the test answers it.
class ScriptedAds final : public IAdOffers {
 public:
  bool ready = true;
  int requests = 0;
  std::function<void()> success, failure;
  void LoadInterstitial() override {}
  void ShowInterstitial() override {}
  bool IsRewardedReady() const override { return ready; }
  void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFailure) override {
    ++requests;
    success = std::move(onSuccess);
    failure = std::move(onFailure);
  }
};

class HostGameSession final : public driver::GameSession {
 public:
  explicit HostGameSession(engine::TestHost& host) : host_(host) {}
  engine::Engine& engine() override { return host_.engine(); }
  void StepFrame() override { host_.Step(1, kFrameSeconds); }
  void AdvanceClock(std::chrono::duration<double> offset) override { host_.clock().Advance(offset); }
  void Restart() override { host_.Restart(); }
  // The pointer driver needs no event log.
  clients::EventLog::Mark launchEvents() const override { return {}; }
  std::optional<UISTATE> screenState() override {
    UIManager* ui = UIManager::Instance();
    return ui ? std::optional<UISTATE>(ui->currState) : std::nullopt;
  }
  driver::ScreenshotResult Screenshot(const std::filesystem::path&, std::string& why) override {
    why = "headless";
    return driver::ScreenshotResult::Skipped;
  }

 private:
  engine::TestHost& host_;
};

inline engine::TestHostOptions GameOptions(uint64_t seed = 1) {
  engine::TestHostOptions options;
  options.seed = seed;
  options.setup = [](engine::Engine& e) {
    StudioGameOptions o;
    o.skipContainer = true;
    StudioGame::Build(e, std::move(o));
  };
  options.clockFollowsFrames = false;
  return options;
}

class MiniGameTest : public testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit MiniGameTest(uint64_t seed = 1) : host(GameOptions(seed)) {}

  // A returning player with the rooms of `rooms` open, in the studio.
  void LoadStudio(std::initializer_list<int32_t> rooms = {0}, std::function<void(UserData&)> edit = nullptr) {
    UserData record;
    record.tutorial = false;
    // The tab introductions a level-up starts would cover the studio; they are not ours.
    record.tutorialFirstSongLab = false;
    record.tutorialFirstStatistic = false;
    for (int32_t room : rooms) SetRoom(record, room, 1);
    if (edit) edit(record);
    record.Save();
    record.SaveBigInteger();
    ASSERT_TRUE(host.RunUntil([] {
      UIManager* ui = UIManager::Instance();
      return ui && ui->doneLoad && ui->currState == UISTATE::MENU && !ui->blocking();
    }, 20, 0.05));
    manager()->Connect(nullptr, &ads);
  }

  static void SetRoom(UserData& record, int32_t room, int32_t level) {
    int32_t* fields[] = {&record.upgradeVocal, &record.upgradeGuitar, &record.upgradePiano, &record.upgradeBass,
                         &record.upgradeDrum, &record.upgradeStorage, &record.upgradeProduction,
                         &record.upgradeMarketing, &record.upgradeHRD, &record.upgradeManagement};
    *fields[room] = level;
  }

  // The studio's way in: the game manager starts the transition, which spawns the set.
  B_MiniGame* Play(int32_t id) {
    gm()->PlayMiniGame(id);
    host.RunUntil([this] { return ui()->currState == UISTATE::INGAME && manager()->currentMiniGame && !ui()->blocking(); },
                  3, kFrame);
    return manager()->currentMiniGame.Get();
  }

  // A set the check holds back, spawned and started as PlayMiniGames would, in the place of a
  // playable one (so the manager counts it as the set being played).
  B_MiniGame* SpawnUnchecked(int32_t id) {
    if (!Play(21)) return nullptr;
    manager()->ClearMiniGames();
    engine::GameObject* o =
        host.engine().templates().Instantiate(MiniGameManager::TemplatePath(id), manager()->parentMiniGames.Get());
    B_MiniGame* set = o->GetComponent<B_MiniGame>();
    manager()->currentMiniGame.Reset(set);
    manager()->miniGame = id;
    set->StartGame();
    host.Step(1, kFrame);
    return set;
  }

  // Sets the check holds back, at most `most`. With every family built there are none, so one
  // template is dropped (as one that failed to load would be) and the sets are checked again.
  std::vector<int32_t> Incomplete(size_t most = 36) {
    if (manager()->CompleteIds().size() == static_cast<size_t>(TOTAL_MINI_GAMES)) {
      manager()->miniGames[static_cast<size_t>(kHeldBack - 1)] = {};
      manager()->CheckSets();
    }
    std::vector<int32_t> out;
    for (int32_t id = 1; id <= TOTAL_MINI_GAMES && out.size() < most; ++id)
      if (!manager()->IsComplete(id)) out.push_back(id);
    return out;
  }
  static constexpr int32_t kHeldBack = 7;

  template <class T = MiniGame>
  T* Member(int32_t id) {
    B_MiniGame* set = manager()->currentMiniGame.Get();
    return set ? dynamic_cast<T*>(set->Member(id)) : nullptr;
  }

  // Lines of the analytics log with event `name` and, when given, a parameter `param` = `value`.
  int Events(const std::string& name, const std::string& param = "", const std::string& value = "") {
    std::ifstream in(host.dataDir() / "events.jsonl");
    int count = 0;
    for (std::string line; std::getline(in, line);)
      if (line.find("\"" + name + "\"") != std::string::npos &&
          (param.empty() || line.find("\"" + param + "\":\"" + value + "\"") != std::string::npos))
        ++count;
    return count;
  }

  // The gameplay screen's home button, until the studio takes input again.
  void BackHome() {
    gameplay()->Home();
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 4));
  }

  void RunFor(double seconds) { host.RunFor(seconds, kFrame); }
  bool RunUntil(const std::function<bool()>& done, double seconds) { return host.RunUntil(done, seconds, kFrame); }

  GameManager* gm() { return GameManager::Instance(); }
  UIManager* ui() { return UIManager::Instance(); }
  MiniGameManager* manager() { return MiniGameManager::Instance(); }
  UIGameplay* gameplay() { return UIGameplay::Current(); }
  UIResult* result() { return dynamic_cast<UIResult*>(ui()->uiResult.Get()); }

  engine::TestHost host;
  ScriptedAds ads;
  HostGameSession session{host};
  driver::PointerDriver pointer{session};
};

}  // namespace minigames_test
