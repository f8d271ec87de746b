// Frame time: the fixed-step budget, time scale, bounded deltas, and the engine's own lifetime.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/testing/TestHost.h"

using engine::TestHost;

namespace {
class FixedCounter : public engine::Component {
 public:
  int fixed = 0;
  float fixedDelta = 0;

 protected:
  void FixedUpdate() override {
    ++fixed;
    fixedDelta = engine().time().deltaTime;
  }
};
}  // namespace

TEST(FixedSteps, ALongFrameRunsABoundedNumberAndDropsTheBacklog) {
  TestHost host;
  auto* c = host.scene().CreateObject("C")->AddComponent<FixedCounter>();
  auto& time = host.engine().time();
  time.maximumDeltaTime = 10;  // let the whole second through to the fixed-step budget
  host.Step(1, 1.0);
  EXPECT_EQ(c->fixed, engine::Engine::kMaxFixedStepsPerFrame);
  EXPECT_FLOAT_EQ(c->fixedDelta, 0.02f);
  host.Step(1, 0.001);  // the 42 steps not run are not owed
  EXPECT_EQ(c->fixed, engine::Engine::kMaxFixedStepsPerFrame);
}

TEST(FixedSteps, StepsFollowScaledTime) {
  struct Case {
    float timeScale;
    double frame;
    int frames;
    int expectedSteps;
  };
  const Case cases[] = {
      {1, 0.02, 10, 10},      // one per frame
      {1, 1.0 / 60, 60, 50},  // fifty per second whatever the frame rate
      {2, 0.02, 10, 20},      // double speed, twice the steps
      {0.5f, 0.02, 10, 5},
      {0, 0.02, 10, 0},  // paused game time: no physics
  };
  for (const Case& k : cases) {
    TestHost host;
    auto* c = host.scene().CreateObject("C")->AddComponent<FixedCounter>();
    host.engine().time().timeScale = k.timeScale;
    host.Step(k.frames, k.frame);
    EXPECT_EQ(c->fixed, k.expectedSteps) << "timeScale " << k.timeScale << " frame " << k.frame;
    EXPECT_EQ(host.engine().time().fixedStepCount, k.expectedSteps);
  }
}

TEST(FrameTime, ScaledTimeIsBoundedAndPausableRealTimeIsNot) {
  TestHost host;
  auto& t = host.engine().time();
  host.Step(1, 1.0);
  EXPECT_NEAR(t.deltaTime, t.maximumDeltaTime, 1e-6);
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 1.0f);
  t.timeScale = 0;
  host.Step(30, 0.1);
  EXPECT_NEAR(t.time, t.maximumDeltaTime, 1e-5);
  EXPECT_FLOAT_EQ(t.deltaTime, 0);
  EXPECT_NEAR(t.unscaledTime, 4.0, 1e-4);
  EXPECT_EQ(t.frameCount, 31);
  host.Step(1, -5);  // a clock that went backwards is a zero-length frame
  EXPECT_NEAR(t.unscaledTime, 4.0, 1e-4);
}

TEST(EngineLifetime, CurrentAndBoundPreferencesFollowTheEngine) {
  EXPECT_EQ(engine::Engine::Current(), nullptr);
  {
    TestHost host;
    EXPECT_EQ(engine::Engine::Current(), &host.engine());
    EXPECT_EQ(engine::PlayerPrefs::Bound(), &host.engine().prefs());
    EXPECT_EQ(host.engine().prefs().file(), host.dataDir() / "prefs.json");
  }
  EXPECT_EQ(engine::Engine::Current(), nullptr);
  EXPECT_EQ(engine::PlayerPrefs::Bound(), nullptr);
}

TEST(SystemClock, UtcOffsetFollowsTheZoneEastPositive) {
  const char* old = std::getenv("TZ");
  const std::string saved = old ? old : "";
  struct Case {
    const char* zone;  // POSIX zones: no zone database needed
    long long hours;
  };
  const Case cases[] = {{"UTC0", 0}, {"JST-9", 9}, {"EST5", -5}};
  engine::SystemClock clock;
  for (const Case& k : cases) {
    setenv("TZ", k.zone, 1);
    tzset();
    EXPECT_EQ(clock.UtcOffset(clock.NowUtc()).count(), k.hours * 3600) << k.zone;
  }
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}
