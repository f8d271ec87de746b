// A bot plays every power meter with the pointer alone, as a player would: it reads where the
// pieces are and aims at them through the camera, taps the drums, keys and pads, swipes across
// the strings, waits out the hand-overs, and taps its way from the studio's entry button to the
// result's continue. It never calls a handler. 15, 26 and 31 lead into mini-games of families
// this build lacks, so the bot plays them up to their hand-over.
#include "MiniGameFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "minigames/ButtonMiniGame.h"
#include "minigames/power/PowerMeterGame.h"
#include "minigames/power/PowerPiece.h"

namespace minigames_test {
namespace {

class Bot : public MiniGameTest {
 protected:
  engine::Vec2 Aim(const engine::Transform& t) {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(t.position());
    return {p.x, p.y};
  }
  engine::Vec2 Aim(engine::Vec3 world) {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  static engine::Vec2 Centre(engine::GameObject& ui) { return ui.GetComponent<engine::ui::RectTransform>()->ScreenCenter(); }
  // The screen has settled in `state`: no blocker, no fade over it.
  bool Settled(UISTATE state) {
    return ui()->currState == state && !ui()->blocking() && !ui()->transition->activeSelf();
  }

  // A level gained on the way opens the level-up screen over the studio: the bot claims it.
  void ClaimLevelUps() {
    for (int n = 0; n < 5 && ui()->levelUp->activeSelf(); ++n) {
      RunFor(1);  // its opening animation
      engine::GameObject* claim = ui()->levelUp->Find("Panel/Claim");
      ASSERT_NE(claim, nullptr);
      pointer.Tap(Centre(*claim));
      RunFor(1);
    }
    ASSERT_FALSE(ui()->levelUp->activeSelf());
  }

  // From the studio: the first entry button offers `id` (its list is data) and the bot taps it.
  void EnterFromStudio(int32_t id) {
    ClaimLevelUps();
    ButtonMiniGame* button = host.scene().FindObjectsOfType<ButtonMiniGame>().front();
    button->miniGameIds = {id};
    button->button->gameObject().SetActive(false);
    gm()->InitButtonMiniGames();
    ASSERT_TRUE(RunUntil([&] { return button->shown() && !ui()->blocking(); }, 6));
    pointer.Tap(Centre(button->button->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return Settled(UISTATE::INGAME); }, 3))
        << id << " state " << static_cast<int>(ui()->currState) << " blocking " << ui()->blocking() << " fade "
        << ui()->transition->activeSelf() << " shown " << button->shown() << " " << engine::ui::WhyNotTappable(host.engine(), button->button->gameObject().Path());
    ASSERT_EQ(manager()->miniGame, id);
  }

  // One move on the active meter: a tap on the next piece, or a swipe across every string.
  void Move(PowerMeterGame& game, int turn) {
    if (game.member->gesture == PowerGesture::Press) {
      const auto& piece = game.pieces[static_cast<size_t>(turn) % game.pieces.size()];
      pointer.Tap(Aim(piece->transform()));
      return;
    }
    const engine::Vec3 first = game.pieces.front()->transform().position();
    const engine::Vec3 last = game.pieces.back()->transform().position();
    engine::Vec2 a = Aim(first - engine::Vec3{0.6f, 0, 0});
    engine::Vec2 b = Aim(last + engine::Vec3{0.6f, 0, 0});
    if (turn % 2) std::swap(a, b);
    pointer.Drag({a, b}, 0.2);
  }

  // Plays whatever meter is active until `done`; waits out hand-overs behind the blocker.
  bool PlayUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = host.engine().time().unscaledTime + maxSeconds;
    int turn = 0;
    while (!done()) {
      if (host.engine().time().unscaledTime > end) return false;
      auto* game = Member<PowerMeterGame>(manager()->miniGame);
      if (ui()->blocking() || !game || !game->isPlayThis || !manager()->isGameplay) {
        host.Step(1, kFrame);
        continue;
      }
      Move(*game, turn++);
    }
    return true;
  }

  void ContinueFromResult() {
    UIResult* screen = result();
    ASSERT_TRUE(RunUntil([&] { return screen->cont->transform().localScale().x > 0.99f; }, 6));
    pointer.Tap(Centre(screen->cont->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return Settled(UISTATE::INGAME) || Settled(UISTATE::MENU); }, 4));
    if (ui()->currState == UISTATE::INGAME) {  // quick play took over: back home for the next round
      pointer.Tap(Centre(gameplay()->home->gameObject()));
      ASSERT_TRUE(RunUntil([&] { return Settled(UISTATE::MENU); }, 3));
    }
  }
};

TEST_F(Bot, WinsEveryOfferedPowerMeterSetWithThePointerAlone) {
  LoadStudio({0, 1, 2});
  struct Case {
    int32_t set;
    int32_t last;  // the result names the chain's last mini-game
  } cases[] = {{12, 21}, {18, 21}, {21, 21}, {32, 12}};
  for (const Case& c : cases) {
    const BigInteger before = gm()->Money();
    EnterFromStudio(c.set);
    ASSERT_TRUE(PlayUntil([&] { return ui()->currState == UISTATE::RESULT; }, 60)) << "set " << c.set;
    EXPECT_EQ(manager()->miniGame, c.last) << c.set;
    ContinueFromResult();
    EXPECT_GT(gm()->Money(), before) << c.set;
  }
}

TEST_F(Bot, PlaysTheOtherPowerMetersUpToTheirHandOver) {
  LoadStudio();
  for (int32_t id : {15, 26, 31}) {
    SpawnUnchecked(id);
    ASSERT_TRUE(PlayUntil([&] { return manager()->miniGame != id || ui()->currState == UISTATE::RESULT; }, 30)) << id;
    EXPECT_FALSE(Member(id)->isPlayThis) << id << " is done";
    ui()->StartTransition(0, 0);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 4));
  }
}

}  // namespace
}  // namespace minigames_test
