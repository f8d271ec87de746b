#pragma once
// The screen manager on the test host: a UI system, the canvas, the game manager and the screen
// manager with the screens' templates and the main menu's (the rest of the game is absent: its
// roles are null, or stand-ins that write down what the screens asked). A record saved as a previous session left it, then the
// loading sequence run to its end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/GameManager.h"
#include "economy/UserData.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "screens/ScreenTemplates.h"
#include "screens/UIManager.h"
#include "screens/menu/MenuTemplate.h"

class ScreenFixture : public testing::Test {
 protected:
  ScreenFixture() : host(Options()) {}

  static engine::TestHostOptions Options() {
    engine::TestHostOptions options;
    options.setup = [](engine::Engine& e) {
      auto* ui = e.AddSystem(std::make_unique<engine::ui::UiSystem>(e));
      ui->input().SetWindowSize(450, 800);
      ScreenTemplates::Register(e.templates());
      RegisterMenuTemplates(e.templates());
    };
    return options;
  }

  void SetUp() override {
    engine::ui::SetUiFrameStepper([this](engine::Engine&) { host.Step(1); });
  }
  void TearDown() override { engine::ui::SetUiFrameStepper(nullptr); }

  engine::Engine& engine() { return host.engine(); }
  engine::Input& input() { return engine().Get<engine::ui::UiSystem>()->input(); }

  void SaveRecord(const std::function<void(UserData&)>& edit) {
    UserData record;
    edit(record);
    record.Save();
    record.SaveBigInteger();
  }

  // Builds the main scene's managers; the loading sequence starts with the next frame.
  void StartLoading() {
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(host.scene(), "Canvas");
    gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    engine::GameObject* host_ = host.scene().CreateObject("UIManager");
    ui = host_->AddComponent<UIManager>();
    ui->canvas.Reset(&canvas->transform());
    ui->roles.sound = &sound;
    ui->roles.ads = &ads;
  }
  // ... and runs it until it has finished.
  void Launch() {
    StartLoading();
    ASSERT_TRUE(host.RunUntil([this] { return ui->doneLoad; }, 10.0)) << "the loading sequence did not finish";
  }
  // A returning player (tutorial done), loaded and in the studio with nothing in the way.
  void LaunchToMenu(const std::function<void(UserData&)>& edit = [](UserData&) {}) {
    SaveRecord([&](UserData& record) {
      record.tutorial = false;
      edit(record);
    });
    Launch();
    ASSERT_TRUE(host.RunUntil([this] { return !ui->blocking(); }, 2.0));
    host.RunFor(1.0);  // the loading screen's closing fade
  }

  bool Shown(const engine::Ref<engine::GameObject>& screen) const {
    return screen.Get() && screen->activeInHierarchy();
  }
  bool Tap(const std::string& path, std::string* why = nullptr) {
    return engine::ui::TapUi(engine(), "Canvas/" + path, why);
  }
  void PressBack() {
    input().BackKey();
    host.Step(1);
  }
  // Plays out a rewarded ad the hook was asked for.
  void FinishAd() {
    auto success = std::move(pendingAd);
    pendingAd = nullptr;
    if (success) success();
  }
  std::string TextAt(const std::string& path) {
    engine::GameObject* o = host.scene().Find("Canvas/" + path);
    auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
    return t ? t->text : "<missing " + path + ">";
  }

  // The tab introductions the main menu shows (0 song lab, 1 statistics).
  std::vector<int32_t> Introductions() const {
    std::vector<int32_t> shown;
    if (UIMenu* menu = ui ? ui->uiMenu.Get() : nullptr)
      for (int32_t id = 0; id < 2; ++id)
        if (menu->introductions.tutorial[id] && menu->introductions.tutorial[id]->activeSelf()) shown.push_back(id);
    return shown;
  }

  struct SoundStandIn : NullSoundEffects {
    ScreenFixture& f;
    explicit SoundStandIn(ScreenFixture& fixture) : f(fixture) {}
    void PlaySFX(SFX sfx) override { f.sounds.push_back(sfx); }
    void MuteSound(bool mute) override { f.soundMuted = mute; }
  };
  // A rewarded ad is asked for, and (when one is there) waits for FinishAd.
  struct AdsStandIn : NullAdOffers {
    ScreenFixture& f;
    explicit AdsStandIn(ScreenFixture& fixture) : f(fixture) {}
    void ShowRewarded(std::function<void()> success, std::function<void()>) override {
      ++f.adsAsked;
      if (f.adAvailable) f.pendingAd = std::move(success);
    }
  };

  // Declared before the host, so they outlive what the host tears down.
  SoundStandIn sound{*this};
  AdsStandIn ads{*this};
  engine::TestHost host;
  GameManager* gm = nullptr;
  UIManager* ui = nullptr;
  std::vector<SFX> sounds;
  bool soundMuted = false;

  bool adAvailable = true;
  int adsAsked = 0;
  std::function<void()> pendingAd;
};
