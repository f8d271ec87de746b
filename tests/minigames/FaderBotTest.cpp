// A bot that plays the fader family as a player would, through the camera: it slides each fader
// of the desk onto the mark drawn on its rail, sets the points faders to the sum with one
// overshoot taken back, holds pegs until they are in tune and records until they sit on their
// arrows (a press, frames, a release; or a drag that does not move), and hits the launch pad of
// the set that leads into the desk. It plays each set to its result, and 13's up to the hand-over
// to the stands, which are another family's.
#include "FaderFixture.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiTestDriver.h"
#include "minigames/power/PowerMeterGame.h"
#include "minigames/power/PowerPiece.h"

namespace minigames_test {
namespace {

class FaderBot : public FaderTest {
 protected:
  void PlayMixing(MixingGame& game) {
    for (auto& f : game.sliders) {
      DragFader(*f, f->target - MixingGame::kWindow / 2);
      EXPECT_TRUE(f->isCorrect) << "fader on " << f->target;
    }
  }

  void PlayPoints(PointsGame& game) {
    const int32_t each = game.targetPoin / 5;
    const auto zFor = [](int32_t points) { return points >= 20 ? -1.05f : -0.1f * static_cast<float>(points / 2) - 0.05f; };
    for (size_t i = 0; i + 1 < game.sliders.size(); ++i) DragFader(*game.sliders[i], zFor(each));
    Fader& last = *game.sliders.back();
    if (each < 20) {
      JumpFader(last, zFor(each + 2));
      EXPECT_EQ(game.currentPoint, game.targetPoin + 2);
      EXPECT_TRUE(game.isPlayThis) << "over the sum is not done";
    }
    JumpFader(last, zFor(each));
  }

  void PlayPegs(TuningGame& game) {
    for (auto& peg : game.tunes)
      if (!peg->isCorrect) pointer.Hold(OnScreen(peg->transform().position()), 1.6);
  }

  // The left record held with a press and frames, the right one with a drag that stays put.
  void PlayDecks(TurntableGame& game) {
    for (size_t side = 0; side < 2; ++side) {
      Record& r = *game.disc[side];
      const double seconds = r.target / Record::kDegreesPerFrame / 60 + 0.1;
      const engine::Vec2 at = OnScreen(r.transform().position());
      if (side == 0) pointer.Hold(at, seconds);
      else pointer.Drag({at, at}, seconds);
      EXPECT_TRUE(r.isCorrect) << "record to " << r.target;
    }
  }

  void PlayPads(PowerMeterGame& game) {
    for (int hit = 0; hit < 80 && game.isPlayThis; ++hit)
      pointer.Tap(OnScreen(game.pieces[static_cast<size_t>(hit) % game.pieces.size()]->transform().position()));
  }

  // False for a member of another family, which the bot leaves alone.
  bool PlayOne(MiniGame& game) {
    if (auto* g = dynamic_cast<MixingGame*>(&game)) PlayMixing(*g);
    else if (auto* g = dynamic_cast<PointsGame*>(&game)) PlayPoints(*g);
    else if (auto* g = dynamic_cast<TuningGame*>(&game)) PlayPegs(*g);
    else if (auto* g = dynamic_cast<TurntableGame*>(&game)) PlayDecks(*g);
    else if (auto* g = dynamic_cast<PowerMeterGame*>(&game)) PlayPads(*g);
    else return false;
    return true;
  }

  // The members in the order played, up to the result or a hand-over to a missing member.
  std::vector<int32_t> PlaySet(int32_t id) {
    std::vector<int32_t> played;
    Start<MiniGame>(id);
    for (int guard = 0; guard < 4; ++guard) {
      MiniGame* game = Member<MiniGame>(manager()->miniGame);
      if (!game || !game->isPlayThis) break;
      if (!PlayOne(*game)) break;
      played.push_back(game->id);
      EXPECT_FALSE(game->isPlayThis) << game->id << " is done";
      if (RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 1.2)) break;
      if (!RunUntil([&] { return !ui()->blocking(); }, 5)) break;
    }
    return played;
  }
};

TEST_F(FaderBot, PlaysEveryFaderChainThroughItsControls) {
  const struct {
    int32_t set;
    std::vector<int32_t> chain;
    bool result;
  } cases[] = {
      {1, {1, 23}, true}, {8, {8}, true}, {23, {23}, true}, {26, {26, 1, 23}, true},
      {13, {13}, false},  // up to its hand-over: the stands after it are another family's
  };
  LoadStudio();
  for (const auto& c : cases) {
    EXPECT_EQ(PlaySet(c.set), c.chain) << "set " << c.set;
    if (c.result) {
      EXPECT_EQ(ui()->currState, UISTATE::RESULT) << "set " << c.set;
      result()->Continue();
      ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::INGAME || ui()->currState == UISTATE::MENU; }, 4));
    } else {
      EXPECT_EQ(ui()->currState, UISTATE::INGAME) << "set " << c.set << ": the next member plays";
    }
    if (ui()->currState == UISTATE::INGAME) BackHome();
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 4)) << c.set;
    // The level the results raise opens its panel over the studio; a player claims it.
    ASSERT_TRUE(RunUntil([&] { return !ui()->transition->activeInHierarchy(); }, 4));
    if (engine::GameObject* panel = host.scene().Find("Canvas/LevelUp/Panel"); panel && panel->activeInHierarchy()) {
      std::string why;
      ASSERT_TRUE(engine::ui::TapUi(host.engine(), "Canvas/LevelUp/Panel/Claim", &why)) << why;
      ASSERT_TRUE(RunUntil([&] { return !panel->activeInHierarchy() && !ui()->blocking(); }, 4));
    }
    EXPECT_FALSE(music.muted()) << "set " << c.set << ": the studio's music is back";
  }
}

}  // namespace
}  // namespace minigames_test
