// The power meters: power from hits, the drain, the win, the targets along 31 > 32 > 12, and
// strums that count only with the pointer held.
#include <cmath>

#include "MiniGameFixture.h"
#include "common/Vibration.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"
#include "minigames/MiniGameHandOver.h"
#include "minigames/power/PowerMeterGame.h"
#include "minigames/power/PowerPiece.h"

namespace minigames_test {
namespace {

class PowerMeter : public MiniGameTest {
 protected:
  // Every power meter: the complete sets through the studio, the others spawned as they are.
  PowerMeterGame* Start(int32_t id) {
    const bool complete = id == 12 || id == 18 || id == 21 || id == 32;
    if (complete) Play(id);
    else SpawnUnchecked(id);
    return Member<PowerMeterGame>(id);
  }
  engine::Vec2 OnScreen(engine::Vec3 world) {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  void BackHome() {
    ui()->StartTransition(0, 0);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  }
};

TEST_F(PowerMeter, PowerDrainsLinearlyToZeroAndAHitAboveTheTargetWinsOnTheNextFrame) {
  LoadStudio();
  for (int32_t id : {12, 15, 18, 21, 26, 31, 32}) {
    PowerMeterGame* game = Start(id);
    ASSERT_NE(game, nullptr) << id;
    RunFor(1);
    EXPECT_EQ(game->currentPower, 0) << id << ": no hits, no power";
    EXPECT_FLOAT_EQ(gameplay()->progressTargetValue, 0) << id;

    game->UpdateTarget(1);
    RunFor(2);
    EXPECT_NEAR(game->currentPower, 0.8f, 0.01f) << id << ": 0.1 a second";
    EXPECT_NEAR(gameplay()->progressTargetValue, 0.8f / game->targetPower, 0.01f) << id;
    RunFor(9);
    EXPECT_EQ(game->currentPower, 0) << id << ": and not below";

    game->UpdateTarget(game->targetPower + 1);
    ASSERT_TRUE(game->isPlayThis);
    host.Step(1, kFrame);
    EXPECT_FALSE(game->isPlayThis) << id << ": done on the next frame";
    BackHome();
  }
}

TEST_F(PowerMeter, TheGuitarSetUsesTargetsTwoAndAHalfThreeAndFive) {
  LoadStudio();
  B_MiniGame* set = SpawnUnchecked(31);
  EXPECT_FLOAT_EQ(Member<PowerMeterGame>(31)->targetPower, 2.5f);
  set->handOver->NextGame(31, 0);  // the draw's first branch
  EXPECT_FLOAT_EQ(Member<PowerMeterGame>(32)->targetPower, 3);
  ASSERT_TRUE(RunUntil([&] { return !ui()->blocking(); }, 3));
  auto* bass = Member<PowerMeterGame>(32);
  bass->UpdateTarget(3);
  host.Step(2, kFrame);
  EXPECT_EQ(manager()->miniGame, 12);
  EXPECT_FLOAT_EQ(Member<PowerMeterGame>(12)->targetPower, 5);
}

// A swipe across the six strings with the button held is six strums; the same path with the
// button up (a mouse hovering) is none.
TEST_F(PowerMeter, ASwipeAcrossSixStringsIsSixHitsAndAHoverIsNone) {
  LoadStudio();
  PowerMeterGame* guitar = Start(31);
  ASSERT_EQ(guitar->pieces.size(), 6u);
  RunFor(0.5);
  const engine::Vec3 first = guitar->pieces.front()->transform().position();
  const engine::Vec3 last = guitar->pieces.back()->transform().position();
  const engine::Vec2 from = OnScreen(first - engine::Vec3{0.5f, 0, 0});
  const engine::Vec2 to = OnScreen(last + engine::Vec3{0.5f, 0, 0});

  engine::Input& input = host.engine().Get<engine::ui::UiSystem>()->input();
  for (int i = 0; i <= 30; ++i) {
    input.PointerMove(0, engine::Lerp(from, to, i / 30.0f));
    host.Step(1, kFrame);
  }
  EXPECT_EQ(guitar->currentPower, 0) << "a hover strums nothing";

  Vibration::ClearRequests();
  pointer.Drag({from, to}, 0.5);
  EXPECT_EQ(Vibration::Requests().size(), 6u);
  EXPECT_NEAR(guitar->currentPower, 6 * 0.25f, 0.1f);
}

}  // namespace
}  // namespace minigames_test
