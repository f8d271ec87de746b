// The rubbish throwing and the cables in a real window (the suite runs this under a virtual
// display); the pictures stay in the build folder as artefacts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "MiniGameWindow.h"
#include "minigames/cables/CableEnd.h"
#include "minigames/cables/CableGame.h"
#include "minigames/throwing/Ball.h"
#include "minigames/throwing/ThrowBall.h"
#include "minigames/throwing/ThrowingGame.h"
#include "minigames/throwing/TrashCan.h"

namespace {

using minigames_test::kShowsSomething;

class ThrowingWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  }
};

// The rubbish: a ball circled until its curve sparks show, the same ball in flight, one lying in
// a bin. The cables: hanging loose from the amp, then three plugged with their strings lit.
TEST_F(ThrowingWindowTest, RubbishInFlightAndInABinCablesHangingAndPlugged) {
  minigames_test::MiniGameWindowBase w;
  if (!w.ok()) GTEST_SKIP() << engine::WindowHarness::kNoWindow;
  ASSERT_TRUE(w.RunUntil([&] { return w.InStudio(); }, 30));
  ASSERT_TRUE(w.Start(6));
  auto* game = dynamic_cast<ThrowingGame*>(w.manager()->currentMiniGame->Member(6));
  ASSERT_NE(game, nullptr);
  auto inHand = [&] { return game->thrower ? game->thrower->currentBall.Get() : nullptr; };
  ASSERT_TRUE(w.RunUntil([&] { return inHand() != nullptr; }, 2));
  engine::Ref<Ball> ball(inHand());
  const engine::Vec2 centre = w.At(ball->transform());
  w.Finger().PointerDown(0, centre);
  w.Step(1);
  for (int i = 1; i <= 54; ++i) {  // armed after about three turns, sparking for the rest
    const float a = 6.2831853f * static_cast<float>(i) / 12;
    w.Finger().PointerMove(0, centre + engine::Vec2{50 * std::sin(a), -50 * (1 - std::cos(a))});
    w.Step(1);
  }
  EXPECT_TRUE(game->thrower->isCurveThrow);
  EXPECT_TRUE(engine::NotBlank(w.Screenshot("throwing_curve_armed"), kShowsSomething));
  // Let go aiming right: the curve swings it back to the left.
  for (int i = 1; i <= 3; ++i) {
    w.Finger().PointerMove(0, centre + engine::Vec2{40.0f * static_cast<float>(i), -20.0f * static_cast<float>(i)});
    w.Step(1);
  }
  w.Finger().PointerUp(0, w.Finger().mousePosition());
  w.RunFor(0.4);
  ASSERT_TRUE(ball && ball->flying());
  EXPECT_TRUE(ball->isCurve);
  EXPECT_TRUE(engine::NotBlank(w.Screenshot("throwing_in_flight"), kShowsSomething));

  // The next one dropped into the middle bin.
  ASSERT_TRUE(w.RunUntil([&] { return inHand() != nullptr && inHand() != ball.Get(); }, 2));
  Ball* dropped = inHand();
  game->thrower->currentBall.Reset();
  dropped->Launch({});
  dropped->transform().SetPosition(game->trashCans[1]->transform().position() + engine::Vec3{0, 0.9f, 0});
  w.RunFor(0.3);
  EXPECT_EQ(game->currentPoint, 1);
  EXPECT_TRUE(engine::NotBlank(w.Screenshot("throwing_ball_in_bin"), kShowsSomething));
  w.Home();

  ASSERT_TRUE(w.Start(7));
  auto* cables = dynamic_cast<CableGame*>(w.manager()->currentMiniGame->Member(7));
  ASSERT_NE(cables, nullptr);
  w.RunFor(1.2);
  EXPECT_TRUE(engine::NotBlank(w.Screenshot("cables_hanging"), kShowsSomething));
  const struct {
    int plug, socket;
  } plugs[] = {{1, 2}, {4, 4}, {6, 5}};
  for (const auto& p : plugs) {
    engine::GameObject* socket = cables->gameObject().Find("Socket" + std::to_string(p.socket));
    ASSERT_NE(socket, nullptr);
    w.Carry(cables->key[static_cast<size_t>(p.plug - 1)]->transform(), socket->transform(), true);
    w.Step(2);
  }
  EXPECT_EQ(cables->Plugs(), 3);
  // The next one held on its way up.
  w.Carry(cables->key[1]->transform(), cables->gameObject().Find("Panel")->transform(), false);
  w.RunFor(0.6);
  EXPECT_TRUE(engine::NotBlank(w.Screenshot("cables_plugged_strings_lit"), kShowsSomething));
  w.Finger().PointerUp(0, w.Finger().mousePosition());
  w.Step(3);
  w.Home();
}

}  // namespace
