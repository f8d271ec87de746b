#pragma once
// A main menu on the test host: a UI on a 450 x 800 window (the reference layout at 0.625), a
// game manager with a record as an earlier session left it, and the menu built from its
// template under the canvas and initialised as the loading sequence does. The parts around the
// menu are stand-ins that write what they are asked into `calls`.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/GameManager.h"
#include "economy/UserData.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "screens/menu/MenuTemplate.h"
#include "screens/menu/UIMenu.h"
#include "screens/menu/UIStatistic.h"

class MenuFixture : public testing::Test {
 private:
  // The parts around the menu, as one stand-in that writes down what the menu asks of them.
  struct StandIns : IScreenStates, IStudioWorld, IAdOffers, IMusic, ISongScreens, ISoundEffects {
    MenuFixture& f;
    explicit StandIns(MenuFixture& fixture) : f(fixture) {}
    void Note(std::string call) { f.calls.push_back(std::move(call)); }

    void UIState(UISTATE state, float delay) override {
      Note("state " + std::to_string(static_cast<int>(state)) + " " + std::to_string(delay));
    }
    void EnableLevelUp(int32_t diff) override { Note("levelUp " + std::to_string(diff)); }
    void CurrentSongAnimation(const std::string& state) override { Note("song " + state); }
    engine::Routine Preload() override { co_return; }
    void ShowLook(int32_t type, bool back) override { Note("envi " + std::to_string(type) + (back ? " back" : " next")); }
    void FocusRoom(int32_t index) override { Note("zoom " + std::to_string(index)); }
    void OpenRoom(int32_t type) override { Note("open " + std::to_string(type)); }
    void ShowMoneyEffect() override {}
    engine::Component* AddScreenOptimizer(engine::GameObject&) override { return nullptr; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}
    bool IsRewardedReady() const override { return f.adReady; }
    void ShowRewarded(std::function<void()> success, std::function<void()>) override {
      Note("ad");
      success();
    }
    engine::Routine Init() override { co_return; }
    void PlayNextSong(bool, bool, bool statistic) override { Note(statistic ? "playlist stats" : "playlist"); }
    void StopPlaying() override { Note("stopMusic"); }
    void StopSongLabPlayer() override { Note("stopSongLab"); }
    void MuteBGM(bool) override {}
    void PlayInstrument(int32_t) override {}
    Clips CurrentClips() const override { return {}; }
    void RefreshHiring() override {}
    void RefreshSongMaker() override {}
    void SongLabEnableUI() override { Note("songLab"); }
    void SongLabCheckTutorial(int32_t id) override { Note("songLabTutorial " + std::to_string(id)); }
    bool SongLabPointerShown() const override { return false; }
    void HideSongLabPointer() override {}
    void SetLoadingDone(bool) override {}
    void PlaySFX(SFX sfx) override { f.sounds.push_back(sfx); }
    void MuteSound(bool) override {}
  };
  // The result screen as the economy sees it: no payouts while a test counts the coins.
  struct OnResult : NullEconomyScreens {
    UISTATE CurrentState() const override { return UISTATE::RESULT; }
  };

 protected:
  StandIns standIns{*this};
  OnResult onResult;

 protected:
  static constexpr const char* kRows = "Canvas/Menu/Tabs/Upgrades/PanelUpgrade/Rows/Viewport/Content/";
  static constexpr const char* kTabBar = "Canvas/Menu/TabBar/";

  void SetUp() override {
    ui = host.engine().AddSystem(std::make_unique<engine::ui::UiSystem>(host.engine()));
    ui->input().SetWindowSize(450, 800);
    engine::ui::SetUiFrameStepper([this](engine::Engine&) { host.Step(1); });
    canvas = engine::ui::CreateCanvas(host.scene(), "Canvas");
  }
  void TearDown() override { engine::ui::SetUiFrameStepper(nullptr); }

  // Saves a record past the first-run tutorial, loads it and builds the menu over it.
  void Launch(const std::function<void(UserData&)>& edit = [](UserData&) {}) {
    UserData record;
    record.tutorial = false;
    edit(record);
    record.Save();
    record.SaveBigInteger();
    gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    // No payouts: the tests count every coin themselves (the loop rests on the result screen).
    gm->roles.screens = &onResult;
    gm->StartRoutine(gm->Preload());
    ASSERT_TRUE(host.RunUntil([this] { return gm->doneLoad; }, 1.0));
    gm->nextPayoutTime = 1e9f;
    gm->roles.screens = &NullEconomyScreens::Instance();
    engine::GameObject* root = MenuTemplate::Build(host.scene(), &canvas->gameObject().transform());
    ASSERT_NE(root, nullptr);
    menu = root->GetComponent<UIMenu>();
    ASSERT_NE(menu, nullptr);
    menu->roles = {&standIns, &standIns, &standIns, &standIns, &standIns, &standIns};
    menu->Init();
    // Shown as the screen manager shows it on entering MENU.
    ShowMenuAgain();
    menu->UpdateUI();
    menu->UpdateMoney();
    host.RunFor(0.5);
  }

  // Hidden and shown again, as the screen manager does between states.
  void ShowMenuAgain() {
    menu->gameObject().SetActive(false);
    menu->gameObject().SetActive(true);
    host.Step();
  }

  // A path under the menu's upgrade rows ("Row3/Buy").
  static std::string Row(int id, const std::string& child = "") {
    return std::string(kRows) + "Row" + std::to_string(id) + (child.empty() ? "" : "/" + child);
  }
  bool Tap(const std::string& path) {
    std::string why;
    const bool tapped = engine::ui::TapUi(host.engine(), path, &why);
    if (!tapped) last_why = why;
    return tapped;
  }
  std::string Label(const std::string& path) {
    engine::GameObject* o = host.scene().Find(path);
    auto* text = o ? o->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text : "<missing " + path + ">";
  }
  bool Shown(const std::string& path) {
    engine::GameObject* o = host.scene().Find(path);
    return o && o->activeInHierarchy();
  }
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call;
    return n;
  }

  engine::TestHost host;
  engine::ui::UiSystem* ui = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  GameManager* gm = nullptr;
  UIMenu* menu = nullptr;
  bool adReady = true;
  std::vector<std::string> calls;
  std::vector<SFX> sounds;  // the menu's clicks
  std::string last_why;

};
