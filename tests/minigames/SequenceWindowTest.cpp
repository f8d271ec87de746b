// The sequence mini-games in a real window (the suite runs this under a virtual display): each
// with its row partly played, so the entered numbers show in their colour, kept as artefacts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "economy/GameManager.h"
#include "economy/UserData.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Templates.h"
#include "engine/testing/WindowHarness.h"
#include "engine/testing/WindowPixels.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/StudioGame.h"
#include "minigames/B_MiniGame.h"
#include "minigames/MiniGameManager.h"
#include "minigames/sequence/SequenceGame.h"
#include "minigames/sequence/SequencePiece.h"
#include "screens/UIManager.h"

namespace {

constexpr engine::NotBlankRule kShowsSomething{.minColours = 40, .maxShare = 0.92};

class WindowGame : public engine::WindowHarness {
 public:
  WindowGame() {
    if (!ok()) return;
    engine::Engine& engine = MakeEngine();
    UserData record;
    record.tutorial = false;
    record.upgradeVocal = 1;
    record.Save();
    record.SaveBigInteger();
    StudioGameOptions options;
    options.platform = TakeWindow(engine);
    options.audio = std::make_unique<engine::NullAudioDevice>();
    StudioGame::Build(engine, std::move(options));
    SetFrameSeconds(1.0 / 30);
  }
  UIManager* ui() { return engine().activeSceneIndex() == StudioGame::kMainScene ? UIManager::Instance() : nullptr; }

  // Into set `id` the studio's way; a set that waits for other mini-games is spawned as it is.
  SequenceGame* Enter(int32_t id) {
    MiniGameManager* manager = MiniGameManager::Instance();
    GameManager::Instance()->PlayMiniGame(id);
    if (!manager->IsComplete(id)) {
      RunFor(0.4);
      engine::GameObject* o = engine().templates().Instantiate(MiniGameManager::TemplatePath(id), manager->parentMiniGames.Get());
      B_MiniGame* set = o->GetComponent<B_MiniGame>();
      ui()->UIState(UISTATE::INGAME, 0);
      GameManager::Instance()->ChangeEnvironment(false);
      Step(2);
      manager->currentMiniGame.Reset(set);
      manager->miniGame = id;
      set->StartGame();
    }
    RunUntil([&] { return ui()->currState == UISTATE::INGAME && !ui()->transition->activeInHierarchy(); }, 4);
    B_MiniGame* set = manager->currentMiniGame.Get();
    return set ? dynamic_cast<SequenceGame*>(set->Member(id)) : nullptr;
  }

  // Whether some pixel inside the element's rectangle is near `colour` (anti-aliased glyph
  // edges blend, so a glyph's core is what is looked for).
  bool Drawn(const engine::Image& shot, const engine::ui::Text& label, engine::Color colour) {
    engine::Vec2 c[4];
    label.gameObject().GetComponent<engine::ui::RectTransform>()->ScreenCorners(c);
    for (float y = 0; y <= 1; y += 0.04f)
      for (float x = 0; x <= 1; x += 0.04f) {
        const engine::Vec2 p = c[0] + (c[1] - c[0]) * x + (c[3] - c[0]) * y;
        if (engine::ColourNear(At(shot, p), colour, 12 / 255.0f)) return true;
      }
    return false;
  }

  void Leave() {
    ui()->StartTransition(0, 0);
    RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 4);
  }
};

TEST(SequenceWindow, EachSequenceMiniGameWithItsRowPartlyPlayed) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  WindowGame game;
  ASSERT_TRUE(game.ok()) << engine::WindowHarness::kNoWindow;
  ASSERT_TRUE(game.RunUntil([&] { return game.ui() && game.ui()->doneLoad && game.ui()->currState == UISTATE::MENU; }, 40));
  game.RunFor(1);
  for (int32_t id : {2, 11, 16, 19, 25, 5}) {
    SequenceGame* member = game.Enter(id);
    ASSERT_NE(member, nullptr) << id;
    for (size_t i = 0; i < 3; ++i)
      for (auto& piece : member->key)
        if (piece->key == member->targetOrder[i]) {
          member->Press(*piece);
          if (i < 2) member->Release(*piece);  // the last stays held: its hand shows
          break;
        }
    game.RunFor(0.6);
    EXPECT_EQ(member->keyInputed, 3) << id;
    const std::filesystem::path file = game.Screenshot("sequence-" + std::to_string(id));
    EXPECT_TRUE(engine::NotBlank(file, kShowsSomething)) << id;
    const std::optional<engine::Image> shot = engine::Image::LoadPng(file.string());
    ASSERT_TRUE(shot) << id;
    // The three entered numbers are drawn in the entered colour, the rest in the plain one.
    for (size_t i = 0; i < member->labelOrder.size(); ++i) {
      const engine::ui::Text& label = *member->labelOrder[i];
      const bool entered = i < 3;
      EXPECT_EQ(game.Drawn(*shot, label, member->correctColor), entered) << id << " label " << i + 1;
      EXPECT_EQ(game.Drawn(*shot, label, member->normalColor), !entered) << id << " label " << i + 1;
    }
    game.Leave();
  }
}

}  // namespace
