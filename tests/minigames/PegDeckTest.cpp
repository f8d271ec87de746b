// The tuning pegs and the turntables: holds that turn, releases that keep the place, the bar of
// the pegs the player tunes, the decks' windows, sounds and bars, and neither failing outright.
#include "FaderFixture.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "minigames/CorrectEffect.h"

namespace minigames_test {
namespace {

// Plays the tuning pegs (8) and the turntables (23) by pressing where their pieces appear on
// screen and letting frames run. Each fixture first brings its game to a known start, the pegs by
// drawing again and the decks by setting their marks. The tests then hold, let go and read back
// the piece's turn, the bars, sounds and colours, up to the result screen. `LoadStudio` comes
// before a game is started.
class Pegs : public FaderTest {
 protected:
  // 8 started until the draw has tuned `pre` pegs.
  TuningGame* StartWith(int32_t pre) {
    auto* game = Start<TuningGame>(8);
    // Each `Init({})` draws anew, at most 50 times. If the wanted count never comes up the result
    // is null, so callers must check it.
    for (int i = 0; game && game->tempCorrect != pre && i < 50; ++i) game->Init({});
    return game && game->tempCorrect == pre ? game : nullptr;
  }
  size_t Effects() { return host.scene().FindObjectsOfType<CorrectEffect>(true).size(); }
  void HoldPeg(const TuningPeg& peg, double seconds) { pointer.Hold(OnScreen(peg.transform().position()), seconds); }
};

TEST_F(Pegs, OnlyThePegsThePlayerTunesCountOnTheBarAndCelebrate) {
  // The bar is a share of the pegs out of tune at the start, not of all six. With 4 of 6 already
  // tuned, the first fix gives 1/2 rather than 5/6.
  struct Case { int32_t pre; std::vector<float> bars; } cases[] = {
      {4, {0.5f, 1}},
      {3, {1.0f / 3, 2.0f / 3, 1}},
  };
  LoadStudio();
  for (const Case& c : cases) {
    const size_t effectsBefore = Effects();
    // Emptied in each round, so the layers of the previous win cannot spoil the check for a quiet
    // start.
    music.layers.clear();
    TuningGame* game = StartWith(c.pre);
    ASSERT_NE(game, nullptr) << c.pre;
    EXPECT_EQ(game->isCorrect, c.pre);
    EXPECT_EQ(Effects(), effectsBefore) << c.pre << ": the pegs in tune from the start are quiet";
    EXPECT_TRUE(music.layers.empty()) << c.pre;
    EXPECT_EQ(Bar(), 0) << c.pre;
    std::vector<float> bars;
    for (auto& peg : game->tunes) {
      if (peg->isCorrect) continue;
      // The next test gets a peg in tune with 0.5 + 1.1 = 1.6 seconds of holding, so 1.7 leaves a
      // little over.
      HoldPeg(*peg, 1.7);
      EXPECT_TRUE(peg->isCorrect) << c.pre << ": held to the end of its turn";
      bars.push_back(Bar());
    }
    // Must stop the test on a mismatch, because the loop below indexes `c.bars` by the size of
    // `bars`.
    ASSERT_EQ(bars.size(), c.bars.size()) << c.pre;
    for (size_t i = 0; i < bars.size(); ++i) EXPECT_NEAR(bars[i], c.bars[i], 1e-5f) << c.pre << " peg " << i;
    EXPECT_GT(Effects(), effectsBefore) << c.pre << ": the tuned ones celebrate";
    EXPECT_FALSE(game->isPlayThis) << c.pre << ": all six tuned";
    EXPECT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 3));
    EXPECT_EQ(music.layers.back(), 4) << "with the win's music";
    result()->Continue();
    // Continuing may lead into another game or to the menu, and both are accepted. The next round
    // starts only once the menu is up and nothing blocks the screen.
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::INGAME || ui()->currState == UISTATE::MENU; }, 4));
    if (ui()->currState == UISTATE::INGAME) BackHome();
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 4));
  }
}

TEST_F(Pegs, APegLetGoEarlyKeepsItsPlaceAndATunedPegOnlyLightsUp) {
  LoadStudio();
  TuningGame* game = StartWith(3);
  ASSERT_NE(game, nullptr);
  TuningPeg* open = nullptr;
  TuningPeg* tuned = nullptr;
  // Keeps the last peg of each kind. Starting with 3 of 6 tuned ensures that both kinds exist.
  for (auto& peg : game->tunes) (peg->isCorrect ? tuned : open) = peg.Get();
  ASSERT_TRUE(open && tuned);

  HoldPeg(*open, 0.5);
  // The animator's time is the peg's progress, so half a second of holding reads as about 0.5.
  const float turned = open->animator->time();
  EXPECT_NEAR(turned, 0.5f, 0.05f);
  RunFor(1);
  EXPECT_EQ(open->animator->time(), turned) << "let go, it stays where it is";
  EXPECT_FALSE(open->isCorrect);
  EXPECT_EQ(open->mesh->material.color, game->normalKey);
  HoldPeg(*open, 1.1);
  EXPECT_TRUE(open->isCorrect) << "and the next hold goes on from there";

  engine::Input& input = host.engine().Get<engine::ui::UiSystem>()->input();
  // The finger is put down by hand and stays down, so the checks below read the peg while it is
  // still held.
  input.PointerDown(0, OnScreen(tuned->transform().position()));
  RunFor(0.5);
  EXPECT_EQ(tuned->mesh->material.color, game->correctKey);
  EXPECT_FALSE(tuned->ui->activeSelf()) << "no tuner";
  EXPECT_EQ(tuned->animator->speed, 0) << "no turn";
  EXPECT_FALSE(tuned->source->isPlaying()) << "no string";
  input.PointerUp(0, OnScreen(tuned->transform().position()));
  host.Step(1, kFrame);
}

class Decks : public FaderTest {
 protected:
  // The marks are overwritten after the start, so the angles the tests expect don't depend on the
  // draw.
  TurntableGame* StartWith(int32_t left, int32_t right) {
    auto* game = Start<TurntableGame>(23);
    if (!game) return nullptr;
    game->disc[0]->target = left;
    game->disc[1]->target = right;
    return game;
  }
  engine::Input& input() { return host.engine().Get<engine::ui::UiSystem>()->input(); }
  engine::Vec2 At(const Record& r) { return OnScreen(r.transform().position()); }
  static float Yaw(const Record& r) { return r.transform().localEulerAngles().y; }
};

// The yaw is read in [0, 360), so a mark of 360 is met from 355 to just under 360.
TEST_F(Decks, TheWindowRunsFromFiveBelowTheMarkToJustUnderFiveAbove) {
  struct Case { int32_t mark; float yaw; bool in; } cases[] = {
      {360, 354.9f, false}, {360, 355, true}, {360, 359.9f, true}, {360, 0, false},
      {130, 124.9f, false}, {130, 125, true}, {130, 134.9f, true}, {130, 135, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Record::InWindow(c.yaw, c.mark), c.in) << c.mark << " at " << c.yaw;
}

TEST_F(Decks, AHeldRecordTurnsAndSoundsALetGoOneStopsAndBothOnTheirMarksWinQuietly) {
  LoadStudio();
  // The right mark is far enough away that the first short hold, about 60 degrees, cannot reach
  // its window.
  TurntableGame* game = StartWith(130, 360);
  ASSERT_NE(game, nullptr);
  Record& left = *game->disc[0];
  Record& right = *game->disc[1];

  input().PointerDown(0, At(right));
  host.Step(30, kFrame);
  // 30 frames of 2 degrees make 60. The tolerance accepts 55.5 to 60.5, which leaves room for a
  // frame or two without a turn.
  EXPECT_NEAR(Yaw(right), 58, 2.5f) << "2 degrees a frame";
  EXPECT_EQ(game->audioSourceRight->volume(), 1) << "held, its side sounds";
  EXPECT_EQ(game->audioSourceLeft->volume(), 0);
  // Until the record locks, its bar is the yaw over a full circle, not over its mark: 58 / 360 is
  // about 0.16. The filter's cutoff opens by the same share.
  EXPECT_NEAR(gameplay()->progressTargetValueDJRight, Yaw(right) / 360, 0.02f);
  EXPECT_NEAR(game->lowPassRight->cutoffFrequency(), Yaw(right) / 360 * TurntableGame::kOpenCutoff, 30);
  input().PointerUp(0, At(right));
  // Read before another frame runs, so any turn after the release would show as a difference.
  const float stopped = Yaw(right);
  host.Step(30, kFrame);
  EXPECT_EQ(Yaw(right), stopped) << "let go, it stops";
  EXPECT_EQ(game->audioSourceRight->volume(), 0);

  pointer.Hold(At(left), 1.5);
  EXPECT_TRUE(left.isCorrect);
  // In steps of 2 from 0 the yaw passes 124, still outside the window from 125, and locks at 126.
  // The rest of the hold turns it no further.
  EXPECT_NEAR(Yaw(left), 126, 0.5f) << "it locks on entering its window";
  // Once locked, `currentRot` holds the mark itself while the transform stays at 126, and the bar
  // jumps to full.
  EXPECT_EQ(left.currentRot, 130);
  EXPECT_EQ(gameplay()->progressTargetValueDJLeft, 1);
  EXPECT_EQ(game->audioSourceLeft->volume(), 0);

  music.layers.clear();
  // This hold goes on from where the record stopped, near 58, so it needs about 150 more frames to
  // reach 355.
  pointer.Hold(At(right), 5);
  EXPECT_TRUE(right.isCorrect);
  EXPECT_GE(Yaw(right), 355);
  // The left record was locked earlier and stays so, which lets the right one finish the game
  // alone.
  EXPECT_FALSE(game->isPlayThis);
  EXPECT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 3));
  EXPECT_TRUE(music.layers.empty()) << "no win music";
}

}  // namespace
}  // namespace minigames_test
