// The mini-games in a real window (the suite runs this under a virtual display): an entry
// button over a room, every power meter, a hand-over halfway, the deck bars, the result
// before and after its payout, and each placement game mid-play. Each picture must show something; they stay in the build
// folder as artefacts.
#include <gtest/gtest.h>

#include "MiniGameWindow.h"

#include <cstdlib>
#include <functional>

#include "economy/GameManager.h"
#include "economy/UserData.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/testing/WindowHarness.h"
#include "engine/testing/WindowPixels.h"
#include "engine/ui/UiTestDriver.h"
#include "game/StudioGame.h"
#include "minigames/B_MiniGame.h"
#include "minigames/ButtonMiniGame.h"
#include "minigames/MiniGameManager.h"
#include "minigames/UIGameplay.h"
#include "minigames/UIResult.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "minigames/placement/DeckGame.h"
#include "minigames/placement/DeckPlace.h"
#include "minigames/placement/DeckRecord.h"
#include "minigames/placement/SlotGame.h"
#include "minigames/placement/SlotPiece.h"
#include "minigames/placement/SlotPlace.h"
#include "minigames/power/PowerMeterGame.h"
#include "screens/UIManager.h"

namespace {

using minigames_test::kShowsSomething;

class MiniGameWindow : public minigames_test::MiniGameWindowBase {
 public:
  PowerMeterGame* Meter(int32_t id) {
    return dynamic_cast<PowerMeterGame*>(manager()->currentMiniGame->Member(id));
  }
};

class MiniGameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  }
};

TEST_F(MiniGameWindowTest, EntryButtonsPowerMetersHandOverDeckBarsAndResult) {
  MiniGameWindow w;
  if (!w.ok()) GTEST_SKIP() << engine::WindowHarness::kNoWindow;
  ASSERT_TRUE(w.RunUntil([&] { return w.InStudio(); }, 30));
  ASSERT_TRUE(w.RunUntil([&] {
    for (ButtonMiniGame* b : w.engine().scene().FindObjectsOfType<ButtonMiniGame>())
      if (!b->shown()) return false;
    return true;
  }, 8));
  w.RunFor(0.5);
  EXPECT_TRUE(engine::NotBlank(w.Screenshot("entry_buttons"), kShowsSomething));

  // Every power meter, a few hits in so the bar shows.
  for (int32_t id : {12, 15, 18, 21, 26, 31, 32}) {
    ASSERT_TRUE(w.Start(id)) << id;
    w.RunFor(0.3);
    if (PowerMeterGame* m = w.Meter(id)) m->UpdateTarget(m->targetPower * 0.45f);
    w.RunFor(0.6);
    EXPECT_TRUE(engine::NotBlank(w.Screenshot("power_" + std::to_string(id)), kShowsSomething)) << id;
    w.Home();
  }

  // Drums to djembes: the camera halfway along its flight.
  ASSERT_TRUE(w.Start(12));
  w.Meter(12)->UpdateTarget(5);
  w.RunFor(1.0 + 0.75 + 0.1);
  EXPECT_TRUE(engine::NotBlank(w.Screenshot("hand_over_halfway"), kShowsSomething));
  w.RunFor(1.5);

  // The deck bars, driven by hand.
  UIGameplay* hud = UIGameplay::Current();
  w.manager()->isGameplay = false;
  hud->SetUIMode(UI_MODE::DJ);
  hud->progressTargetValueDJLeft = 0.45f;
  hud->progressTargetValueDJRight = 1;
  w.RunFor(1);
  EXPECT_TRUE(engine::NotBlank(w.Screenshot("dj_bars"), kShowsSomething));
  w.Home();

  // The result, before and after its coins.
  ASSERT_TRUE(w.Start(21));
  w.Meter(21)->UpdateTarget(5);
  ASSERT_TRUE(w.RunUntil([&] { return w.ui()->currState == UISTATE::RESULT; }, 4));
  w.RunFor(1.2);
  EXPECT_TRUE(engine::NotBlank(w.Screenshot("result_before_payout"), kShowsSomething));
  w.RunFor(4);
  auto* result = dynamic_cast<UIResult*>(w.ui()->uiResult.Get());
  ASSERT_NE(result, nullptr);
  result->Continue();
  w.RunFor(0.35);
  EXPECT_TRUE(engine::NotBlank(w.Screenshot("result_coins_flying"), kShowsSomething));
  w.RunFor(1.0);
  EXPECT_TRUE(engine::NotBlank(w.Screenshot("result_after_payout"), kShowsSomething));
}

// Each placement mini-game with one piece snapped in and another held over a slot that is not
// its own, which shows the wrong look (the piano shows only the held key's own slot, so its held
// key stays plain). The djembes and congas have two pieces: the held one is pictured first, the
// snapped one after.
TEST_F(MiniGameWindowTest, PlacementGamesWithAPieceSnappedInAndOneHeldOverAWrongSlot) {
  MiniGameWindow w;
  if (!w.ok()) GTEST_SKIP() << engine::WindowHarness::kNoWindow;
  ASSERT_TRUE(w.RunUntil([&] { return w.InStudio(); }, 30));
  const struct {
    int32_t id;
    std::vector<int32_t> displaced;  // snapped, held, and the slot it is held over
  } cases[] = {{3, {2, 4, 6}}, {10, {2, 5, 7}}, {14, {2, 4, 5}}, {27, {2, 5, 7}}, {17, {1, 2}}, {20, {1, 2}}};
  for (const auto& c : cases) {
    ASSERT_TRUE(w.Start(c.id)) << c.id;
    auto* game = dynamic_cast<SlotGame*>(w.manager()->currentMiniGame->Member(c.id));
    ASSERT_NE(game, nullptr) << c.id;
    game->Init(c.displaced);
    w.RunFor(0.3);
    const bool three = c.displaced.size() == 3;
    const int32_t held = three ? c.displaced[1] : c.displaced[0], over = three ? c.displaced[2] : c.displaced[1];
    if (three) w.Carry(game->Piece(c.displaced[0])->transform(), game->Slot(c.displaced[0])->transform(), true);
    w.Carry(game->Piece(held)->transform(), game->Slot(over)->transform(), false);
    if (c.id != 3) {
      EXPECT_EQ(game->Piece(held)->mesh[0]->color(), game->Piece(held)->wrongKey) << c.id;
    }
    EXPECT_TRUE(engine::NotBlank(w.Screenshot("placement_" + std::to_string(c.id)), kShowsSomething)) << c.id;
    w.Finger().PointerUp(0, w.Finger().mousePosition());
    w.Step(2);
    if (!three) {
      w.Carry(game->Piece(over)->transform(), game->Slot(over)->transform(), true);
      EXPECT_FALSE(game->Piece(over)->canMove) << c.id;
      EXPECT_TRUE(engine::NotBlank(w.Screenshot("placement_" + std::to_string(c.id) + "_snapped"), kShowsSomething));
    } else {
      EXPECT_FALSE(game->Piece(c.displaced[0])->canMove) << c.id;
    }
    w.Home();
  }
  ASSERT_TRUE(w.Start(22));
  auto* decks = dynamic_cast<DeckGame*>(w.manager()->currentMiniGame->Member(22));
  ASSERT_NE(decks, nullptr);
  decks->Init(std::vector<int32_t>{3, 5});
  w.RunFor(0.3);
  w.Carry(decks->Record(5)->transform(), decks->Deck(2)->transform(), true);
  EXPECT_EQ(decks->Deck(2)->disc.Get(), decks->Record(5));
  w.Carry(decks->Record(1)->transform(), decks->Deck(1)->transform(), false);
  EXPECT_EQ(decks->Record(1)->mesh[0]->color(), decks->Record(1)->wrongKey);
  EXPECT_TRUE(engine::NotBlank(w.Screenshot("placement_22"), kShowsSomething));
  w.Finger().PointerUp(0, w.Finger().mousePosition());
  w.Step(2);
  w.Home();
}

}  // namespace
