// The rubbish throwing: what a release does with the ball (a throw, or back to the hand), the
// curve's forward floor, scoring once per ball, balls that miss everything going away, the
// flick's zero interval, the controller's handle going with its set, and the hand over the area.
#include <algorithm>
#include <cmath>
#include <limits>

#include "ThrowingFixture.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/throwing/FlickThrower.h"

namespace minigames_test {
namespace {

bool Finite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(ThrowingTest, ReleasesWithoutAnUpwardThrowPutTheBallBack) {
  LoadStudio();
  ThrowingGame* game = StartThrowing();
  ASSERT_NE(game, nullptr);
  const struct {
    const char* what;
    engine::Vec2 by;
    double seconds;
  } cases[] = {{"down the screen", {0, 120}, 0.15}, {"sideways", {140, 0}, 0.15}, {"a nudge", {0, -2}, 0.15},
               {"held still", {0, 0}, 0.3}};
  for (const auto& c : cases) {
    ASSERT_TRUE(WaitForBall(*game)) << c.what;
    Ball* ball = InHand(*game);
    const engine::Vec3 start = ball->transform().position();
    Swipe(*game, c.by, c.seconds);
    EXPECT_EQ(InHand(*game), ball) << c.what;
    EXPECT_FALSE(ball->flying()) << c.what;
    EXPECT_FALSE(ball->collider->enabled()) << c.what;
    RunFor(0.35);
    EXPECT_LT((ball->transform().position() - start).Length(), 0.35f) << c.what << ": back where it waits";
  }
  // An upward swipe throws it, and the next ball comes after one physics step.
  Ball* ball = InHand(*game);
  Swipe(*game, {0, -200}, 0.2);
  host.Step(1, kFrame);
  EXPECT_TRUE(ball->flying());
  EXPECT_TRUE(ball->collider->enabled());
  EXPECT_TRUE(ball->rigid->useGravity());
  EXPECT_GT(ball->rigid->velocity().z, 1.0f);
  ASSERT_TRUE(WaitForBall(*game));
  EXPECT_NE(InHand(*game), ball);
}

TEST_F(ThrowingTest, ThrowVelocityIsHalvedClampedFloorsTheCurveAndStaysFinite) {
  LoadStudio();
  ThrowingGame* game = StartThrowing();
  ASSERT_NE(game, nullptr);
  ThrowBall& t = *game->thrower;
  const ThrowControllerSettings& s = *t.settings;
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    engine::Vec3 delta;
    float seconds;
    bool curve;
    bool finite;
    engine::Vec3 velocity;
  } cases[] = {
      {{0, 0.1f, 0.1f}, 0.1f, false, true, {0, 0.5f, 1.414f}},      // halved y, |delta| forwards
      {{2, 2, 2}, 0.1f, false, true, s.maxThrow},                    // every axis at its limit
      {{0, 0.03f, 0}, 1, false, true, {0, s.minThrow.y, s.minThrow.z}},
      {{0, 0.03f, 0}, 1, true, true, {0, s.minThrow.y, ThrowBall::kCurveForwardFloor}},
      {{0, 0.5f, 0}, 0, false, true, {0, s.maxThrow.y, s.maxThrow.z}},  // no time passed: one step
      {{0, inf, 0}, 0.1f, false, false, {}},
      {{NAN, 0.1f, 0}, 0.1f, false, false, {}},
  };
  for (const auto& c : cases) {
    t.isCurveThrow = c.curve;
    engine::Vec3 v{-7, -7, -7};
    EXPECT_EQ(t.ThrowVelocity(c.delta, c.seconds, v), c.finite) << c.delta.y << " over " << c.seconds;
    if (!c.finite) continue;
    EXPECT_NEAR(v.x, c.velocity.x, 1e-3f);
    EXPECT_NEAR(v.y, c.velocity.y, 1e-3f);
    EXPECT_NEAR(v.z, c.velocity.z, 1e-3f);
  }
  t.isCurveThrow = false;
}

TEST_F(ThrowingTest, CirclingArmsTheCurveShowsItsSparksAndTheThrowBendsSideways) {
  LoadStudio();
  ThrowingGame* game = StartThrowing();
  ASSERT_NE(game, nullptr);
  Ball* ball = InHand(*game);
  engine::Ref<Ball> flying(ball);
  CircleAndSwipe(*game, 2, true, {0, -160});
  host.Step(1, kFrame);
  EXPECT_TRUE(ball->isCurve) << "two turns arm it";
  EXPECT_GE(ball->rigid->velocity().z * ball->rigid->mass() / (game->thrower->settings->factor * 0.02f),
            ThrowBall::kCurveForwardFloor - 1e-3f);
  const float x0 = ball->transform().position().x;
  RunFor(0.5);
  ASSERT_TRUE(flying);
  EXPECT_GT(std::fabs(flying->transform().position().x - x0), 0.3f) << "the wind takes it sideways";

  // A plain swipe arms nothing.
  ASSERT_TRUE(WaitForBall(*game));
  Ball* plain = InHand(*game);
  Swipe(*game, {0, -200}, 0.2);
  EXPECT_FALSE(plain->isCurve);
  EXPECT_FALSE(game->thrower->curveParticle->activeSelf());
}

// The same controller on its other row: the circling's side picks the curve's side, the rubbish
// turns while circled, and held still it winds down and forgets the curve.
TEST_F(ThrowingTest, TheAlternativeRowTakesTheCurvesSideFromTheCirclingAndWindsDown) {
  LoadStudio();
  ThrowingGame* game = StartThrowing();
  ASSERT_NE(game, nullptr);
  ThrowBall& t = *game->thrower;
  const struct {
    const char* row;
    bool clockwise;
    float side;
  } cases[] = {{"ThrowBall", true, 0.2f}, {"ThrowBall", false, 0.2f},  // the first row keeps one side
               {"ThrowBallController", true, 0}, {"ThrowBallController", false, 0}};
  float sides[2] = {};
  for (const auto& c : cases) {
    t.settings = FindThrowController(c.row);
    ASSERT_NE(t.settings, nullptr);
    ASSERT_TRUE(WaitForBall(*game));
    Ball* ball = InHand(*game);
    const engine::Quat before = ball->childBall->localRotation();
    CircleAndSwipe(*game, 2, c.clockwise, {0, -160});
    host.Step(1, kFrame);
    ASSERT_TRUE(ball->isCurve) << c.row;
    if (c.side != 0) {
      EXPECT_FLOAT_EQ(ball->curveFactore, c.side) << c.row;
      continue;
    }
    sides[c.clockwise ? 0 : 1] = ball->curveFactore;
    const engine::Quat after = ball->childBall->localRotation();
    EXPECT_GT(std::fabs(after.z - before.z) + std::fabs(after.w - before.w), 1e-3f) << "turned while circled";
  }
  EXPECT_FLOAT_EQ(std::fabs(sides[0]), ThrowBall::kCurveSide);
  EXPECT_FLOAT_EQ(sides[0], -sides[1]) << "each way round curves its own way";

  ASSERT_TRUE(WaitForBall(*game));
  Circle(*game, 2, true);
  ASSERT_TRUE(t.isCurveThrow);
  RunFor(0.7);  // held still
  EXPECT_FALSE(t.isCurveThrow);
  EXPECT_FLOAT_EQ(t.rotationSpeed, 100);
  Finger().PointerUp(0, Finger().mousePosition());
  host.Step(2, kFrame);
}

TEST_F(ThrowingTest, ABallScoresOnceWhateverItCrossesAgain) {
  LoadStudio();
  ThrowingGame* game = StartThrowing();
  ASSERT_NE(game, nullptr);
  Ball* ball = InHand(*game);
  TrashCan& bin = *game->trashCans[1];
  engine::Transform& mouth = bin.transform();
  // Launched with no push and carried by hand: in, out and in again, then the bin flashes.
  ball->Launch({});
  ball->rigid->SetUseGravity(false);
  game->thrower->currentBall.Reset();
  const engine::Vec3 inside = mouth.position(), above = mouth.position() + engine::Vec3{0, 2, 0};
  for (engine::Vec3 at : {inside, above, inside}) {
    ball->transform().SetPosition(at);
    host.Step(3, kFrame);
  }
  engine::GameObject& bottom = mouth.parent()->gameObject();  // the mouth goes with the bottom
  bottom.SetActive(false);
  host.Step(2, kFrame);
  bottom.SetActive(true);
  host.Step(2, kFrame);
  EXPECT_EQ(bin.hits, 1);
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), bin.sfx), 1);
  EXPECT_EQ(game->currentPoint, 1);
  EXPECT_FLOAT_EQ(gameplay()->progressTargetValue, 1.0f / 6);
}

TEST_F(ThrowingTest, BallsThatLeaveTheRoomOrFlyTooLongAreRemoved) {
  LoadStudio();
  ThrowingGame* game = StartThrowing();
  ASSERT_NE(game, nullptr);
  const int waiting = Balls(*game);
  // One pushed out through the side of the set, one left hanging in the air.
  for (bool hang : {false, true}) {
    ASSERT_TRUE(WaitForBall(*game));
    Ball* ball = InHand(*game);
    engine::Ref<Ball> ref(ball);
    game->thrower->currentBall.Reset();
    ball->Launch({});
    ball->rigid->SetUseGravity(false);
    if (!hang) ball->transform().SetLocalPosition({-Ball::kBounds - 1, 3, 0});
    else ball->transform().SetLocalPosition({0, 4, 0});
    RunFor(hang ? Ball::kMaxFlightSeconds - 0.5 : 0.1);
    EXPECT_EQ(static_cast<bool>(ref), hang) << (hang ? "still in its time" : "out of bounds at once");
    if (hang) {
      RunFor(1);
      EXPECT_FALSE(ref) << "past any throw's flight";
    }
    game->thrower->SpawnBall();
  }
  ASSERT_TRUE(WaitForBall(*game));
  EXPECT_EQ(Balls(*game), waiting);
}

TEST_F(ThrowingTest, AFlickWithinOneFrameStaysFinite) {
  LoadStudio();
  ThrowingGame* game = StartThrowing();
  ASSERT_NE(game, nullptr);
  engine::GameObject* o = host.scene().CreateObject("Trash", &game->transform());
  o->transform().SetLocalPosition({0, 2, -2});
  o->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
  auto* body = o->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  auto* flick = o->AddComponent<FlickThrower>();
  flick->settings = &FlickThrowers().back();  // the twin: it finds the body on its object
  host.Step(1, kFrame);
  const engine::Vec3 force = flick->Force({0, -300}, 0);
  EXPECT_TRUE(Finite(force));
  EXPECT_NEAR(force.z, flick->throwForceInZ / host.engine().time().fixedDeltaTime, 1e-2f);
  // The quickest real swipe: down in one frame, up higher in the next.
  Finger().PointerDown(0, {300, 700});
  host.Step(1, kFrame);
  Finger().PointerUp(0, {300, 500});
  ASSERT_TRUE(RunUntil([&] { return flick->thrown; }, 0.1));
  EXPECT_LE(flick->timeInterval, kFrame + 1e-3);
  host.Step(1, kFrame);
  EXPECT_TRUE(Finite(body->velocity()));
  EXPECT_GT(body->velocity().y, 0) << "a swipe up the screen throws upwards";
  EXPECT_GT(body->velocity().z, 0);
  EXPECT_TRUE(Finite(o->transform().position()));
}

TEST_F(ThrowingTest, TheControllersHandleGoesWithItsSetAndTheHandFollowsTheFinger) {
  LoadStudio();
  ThrowingGame* game = StartThrowing();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(ThrowBall::Instance(), game->thrower.Get());
  const engine::Vec3 area = game->thrower->transform().position() + engine::Vec3{0.6f, 0.4f, 0};
  Finger().PointerMove(0, OnScreen(area));
  host.Step(2, kFrame);
  ASSERT_TRUE(game->hand->activeSelf());
  EXPECT_LT((game->hand->transform().position() - area).Length(), 0.05f);

  ui()->StartTransition(0, 0);
  ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  Play(21);
  host.Step(2, kFrame);
  EXPECT_EQ(ThrowBall::Instance(), nullptr);
}

}  // namespace
}  // namespace minigames_test
