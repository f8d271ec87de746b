#pragma once
// A headless engine with the UI on a 450 x 800 window and one root canvas, for the production
// screens driven by pointer and taps as a player would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "FakeDesk.h"
#include "economy/GameManager.h"
#include "economy/UserData.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"

// The timeline's lanes by job, as the screens name their objects.
inline const char* const kLane[kJobs] = {"Vocal", "Guitar", "Piano", "Drums"};

class ProductionFixture : public testing::Test {
 protected:
  void SetUp() override {
    auto* ui = host.engine().AddSystem(std::make_unique<engine::ui::UiSystem>(host.engine()));
    ui->input().SetWindowSize(450, 800);
    engine::ui::SetUiFrameStepper([this](engine::Engine&) { host.Step(1); });
    canvas = engine::ui::CreateCanvas(host.scene(), "Canvas");
  }
  void TearDown() override { engine::ui::SetUiFrameStepper(nullptr); }

  // A record past the first-run tutorial, edited, saved and loaded by the game manager (whose
  // payouts then wait, so the tests count every coin).
  void LoadRecord(const std::function<void(UserData&)>& edit) {
    UserData record;
    record.tutorial = false;
    edit(record);
    record.Save();
    record.SaveBigInteger();
    gm = GameManager::Instance();
    gm->StartRoutine(gm->Preload());
    ASSERT_TRUE(host.RunUntil([this] { return gm->doneLoad; }, 1.0));
    gm->nextPayoutTime = 1e9f;
  }
  engine::Engine& engine() { return host.engine(); }
  engine::GameObject& root() { return canvas->gameObject(); }
  void Drag(const std::string& from, const std::string& to) {
    std::string why;
    ASSERT_TRUE(engine::ui::DragUiPath(engine(), from, to, 0.25f, &why)) << why;
  }
  void Tap(const std::string& path) {
    std::string why;
    ASSERT_TRUE(engine::ui::TapUi(engine(), path, &why)) << path << ": " << why;
  }

  // Before the host, so the screens still have it while the scene goes.
  FakeDesk desk;
  engine::TestHost host;
  engine::ui::Canvas* canvas = nullptr;
  GameManager* gm = nullptr;
};
