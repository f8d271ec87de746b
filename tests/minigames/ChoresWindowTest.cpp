// The room and office mini-games in a real window (the suite runs this under a virtual display):
// each room half tidied. Each picture must show something; they stay in the build folder as
// artefacts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "economy/GameManager.h"
#include "economy/UserData.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/testing/WindowHarness.h"
#include "engine/testing/WindowPixels.h"
#include "game/StudioGame.h"
#include "minigames/B_MiniGame.h"
#include "minigames/MiniGameManager.h"
#include "minigames/rooms/TidyGame.h"
#include "minigames/rooms/TidyObject.h"
#include "screens/UIManager.h"

namespace {

constexpr engine::NotBlankRule kShowsSomething{.minColours = 40, .maxShare = 0.92};

class ChoresWindow : public engine::WindowHarness {
 public:
  ChoresWindow() {
    if (!ok()) return;
    engine::Engine& engine = MakeEngine();
    UserData record;
    record.tutorial = false;
    record.upgradeVocal = 3;
    record.level = 4;
    record.money = 25000;
    record.Save();
    record.SaveBigInteger();
    StudioGameOptions options;
    options.platform = TakeWindow(engine);
    options.audio = std::make_unique<engine::NullAudioDevice>();
    options.skipContainer = true;
    StudioGame::Build(engine, std::move(options));
    SetFrameSeconds(1.0 / 30);
  }
  UIManager* ui() { return UIManager::Instance(); }
  MiniGameManager* manager() { return MiniGameManager::Instance(); }
  bool InStudio() {
    UIManager* m = ui();
    return m && m->doneLoad && m->currState == UISTATE::MENU && !m->blocking();
  }
  bool Playing() {
    UIManager* m = ui();
    return m && m->currState == UISTATE::INGAME && manager()->currentMiniGame && !m->blocking() &&
           !m->transition->activeSelf();
  }
  // Into set `id` as the studio goes; a set the check holds back is spawned in place of 21.
  bool Start(int32_t id) {
    GameManager::Instance()->PlayMiniGame(manager()->IsComplete(id) ? id : 21);
    if (!RunUntil([&] { return Playing(); }, 5)) return false;
    if (manager()->IsComplete(id)) return true;
    manager()->ClearMiniGames();
    engine::GameObject* o = engine().templates().Instantiate(MiniGameManager::TemplatePath(id), manager()->parentMiniGames.Get());
    auto* set = o->GetComponent<B_MiniGame>();
    manager()->currentMiniGame.Reset(set);
    manager()->miniGame = id;
    set->StartGame();
    return true;
  }
  template <class T>
  T* Member(int32_t id) {
    return dynamic_cast<T*>(manager()->currentMiniGame->Member(id));
  }
  void Home() {
    ui()->StartTransition(0, 0);
    RunUntil([&] { return InStudio(); }, 5);
  }
  bool Picture(const std::string& name) { return engine::NotBlank(Screenshot(name), kShowsSomething); }
};

class ChoresWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  }
};

// Each room with its first two objects put back and the rest still out of place.
TEST_F(ChoresWindowTest, RoomsHalfTidied) {
  ChoresWindow w;
  if (!w.ok()) GTEST_SKIP() << engine::WindowHarness::kNoWindow;
  ASSERT_TRUE(w.RunUntil([&] { return w.InStudio(); }, 30));
  for (int32_t id : {28, 29, 30}) {
    ASSERT_TRUE(w.Start(id)) << id;
    TidyGame* room = w.Member<TidyGame>(id);
    ASSERT_NE(room, nullptr) << id;
    for (size_t i = 0; i < 2; ++i) room->Tap(*room->envi[i]);
    w.RunFor(0.8);
    EXPECT_TRUE(w.Picture("tidy_" + std::to_string(id))) << id;
    w.Home();
  }
}

}  // namespace
