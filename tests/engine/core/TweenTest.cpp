// Tweens: easing, delay, time base, completion, kill by target and a target that goes away.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/testing/TestHost.h"

using engine::Ease;
using engine::TestHost;
using engine::Tweens;
using engine::Vec3;

// The easing curves are checked as plain functions of t, without a host. The other tests share a
// fixture that owns a running scene and one transform: each starts tweens, advances the clock with
// RunFor or Step, then compares the transform and the counters that OnComplete bumps. Apart from
// Kill(true), which acts at once, values change only as the host advances, so the order of
// starting, stepping and killing is what each test is about.
TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  struct Case {
    Ease ease;
    float mid;  // value at t = 0.5
  };
  // The midpoint tells in from out: InQuad gives 0.5 * 0.5 = 0.25, OutQuad 1 - 0.25 = 0.75.
  // InBack, OutBack and OutElastic lie outside 0 to 1 here, so results must not be clamped.
  const Case cases[] = {
      {Ease::Linear, 0.5f},   {Ease::InQuad, 0.25f},   {Ease::OutQuad, 0.75f},    {Ease::InOutQuad, 0.5f},
      {Ease::InCubic, 0.125f}, {Ease::OutCubic, 0.875f}, {Ease::InOutCubic, 0.5f}, {Ease::InSine, 0.2928932f},
      {Ease::OutSine, 0.7071068f}, {Ease::InOutSine, 0.5f}, {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},
      {Ease::InOutBack, 0.5f}, {Ease::OutBounce, 0.765625f}, {Ease::OutElastic, 1.015625f},
  };
  for (const Case& k : cases) {
    const int id = static_cast<int>(k.ease);
    EXPECT_FLOAT_EQ(engine::Evaluate(k.ease, 0), 0) << id;
    EXPECT_FLOAT_EQ(engine::Evaluate(k.ease, 1), 1) << id;
    EXPECT_NEAR(engine::Evaluate(k.ease, 0.5f), k.mid, 1e-4) << id;
    // InCubic, for one, is about 0.997 here, well within the 0.02 allowed.
    EXPECT_NEAR(engine::Evaluate(k.ease, 0.999f), 1, 0.02) << id;  // no jump at the end
  }
}

struct TweenTest : ::testing::Test {
  TestHost host;
  // Has to stay below host: members are initialised in the order they are declared, and this one
  // asks the host for its scene.
  engine::Transform& t = host.scene().CreateObject("T")->transform();
};

TEST_F(TweenTest, MovesAfterItsDelayFromWhereTheTargetIsThen) {
  int done = 0;
  Tweens::Move(t, {10, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  host.RunFor(0.4);
  EXPECT_EQ(t.position(), Vec3::Zero());
  t.SetPosition({2, 0, 0});  // moved during the delay: that is the start
  host.RunFor(0.6);          // 0.5 of delay + 0.5 of movement
  // From 2, half of the way to 10 is 2 + 8 * 0.5 = 6. A start remembered from before the delay
  // would give 5, outside the tolerance.
  EXPECT_NEAR(t.position().x, 6, 0.2);
  host.RunFor(1);
  EXPECT_EQ(t.position(), (Vec3{10, 0, 0}));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileGameTimeIsStopped) {
  int scaledDone = 0, unscaledDone = 0;
  auto& other = host.scene().CreateObject("Other")->transform();
  Tweens::Scale(t, 2.0f, 0.5f).OnComplete([&] { ++scaledDone; });
  Tweens::Scale(other, 2.0f, 0.5f).SetUpdate(true).OnComplete([&] { ++unscaledDone; });
  host.engine().time().timeScale = 0;
  host.RunFor(1);
  EXPECT_EQ(t.localScale(), Vec3::One());
  EXPECT_EQ(other.localScale(), (Vec3{2, 2, 2}));
  EXPECT_EQ(unscaledDone, 1);
  EXPECT_EQ(scaledDone, 0);
}

TEST_F(TweenTest, CompletionRunsOnceWhateverEndsIt) {
  int a = 0, b = 0, c = 0, d = 0;
  auto ta = Tweens::Delay(0.1f).OnComplete([&] { ++a; });
  auto tb = Tweens::LocalMove(t, {1, 1, 1}, 0.2f).OnComplete([&] { ++b; });
  // The getter and setter do nothing, so only the timing of the loops counts. After 0.25 s the
  // third loop is still running; completion belongs to the end of the last loop, at 0.3 s, not to
  // each one.
  Tweens::To([] { return 0.0f; }, [](float) {}, 1, 0.1f).SetLoops(3).OnComplete([&] { ++c; });
  auto td = Tweens::Delay(5).OnComplete([&] { ++d; });
  tb.Kill(true);  // jumps to the end and completes
  EXPECT_EQ(t.localPosition(), (Vec3{1, 1, 1}));
  td.Kill();  // ends without completing
  host.RunFor(0.25);
  EXPECT_EQ(c, 0);  // three loops of 0.1 s
  host.RunFor(1);
  // Both tweens ended long ago, yet their handles may still be killed: neither counter may rise to
  // 2.
  ta.Kill(true);
  tb.Kill(true);
  EXPECT_EQ(std::make_tuple(a, b, c, d), std::make_tuple(1, 1, 1, 0));
  EXPECT_FALSE(ta.IsActive());
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
  auto& other = host.scene().CreateObject("Other")->transform();
  int completed = 0;
  Tweens::Move(t, {5, 0, 0}, 1).OnComplete([&] { ++completed; });
  Tweens::Rotate(t, {0, 90, 0}, 1);
  Tweens::Move(other, {5, 0, 0}, 1);
  host.RunFor(0.5);
  // Taken before the kill, so the later comparison proves that the target stays where it was,
  // neither going on nor jumping to the end.
  const Vec3 halfway = t.position();
  // The result is the number of tweens ended: the move and the rotation of t, but not the move of
  // the other object.
  EXPECT_EQ(Tweens::Kill(&t), 2);
  host.RunFor(1);
  EXPECT_EQ(t.position(), halfway);
  EXPECT_EQ(other.position(), (Vec3{5, 0, 0}));
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Tweens::Kill(&t), 0);
}

TEST_F(TweenTest, ATweenOfADestroyedTargetEndsSilently) {
  int completed = 0;
  auto tween = Tweens::PunchScale(t, {0.5f, 0.5f, 0.5f}, 1).OnComplete([&] { ++completed; });
  host.RunFor(0.3);
  t.gameObject().Destroy();
  host.RunFor(2);  // a set on freed memory would show under the sanitizer
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, PunchOvershootsAndSettlesBackAtTheStart) {
  t.SetLocalScale({2, 2, 2});
  float peak = 0;
  Tweens::PunchScale(t, {1, 1, 1}, 1, 4);
  for (int i = 0; i < 70; ++i) {
    host.Step(1);
    // Sampled after every step, because the overshoot is gone by the end. A punch of 1 on a scale
    // of 2 has to carry it past 2.7, and the scale must then return to exactly 2.
    peak = std::max(peak, t.localScale().x);
  }
  EXPECT_GT(peak, 2.7f);
  EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
}
