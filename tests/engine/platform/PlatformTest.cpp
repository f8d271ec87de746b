/*
 * Exercises the platform layer without a real window. NullPlatform records opened URLs, vibrations
 * and presented frames, and the tests read those records back. Focus and quit events are queued
 * first and reach the engine through PumpEvents, while RunLoop drives engine and platform together
 * frame by frame. Small engine systems count the calls the engine passes on to them, and
 * FrameLimiter is given made-up times, so its schedule can be checked exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/NullPlatform.h"
#include "engine/platform/RunLoop.h"
#include "engine/testing/TestHost.h"

namespace engine {
namespace {

// The scheme is matched without regard to case and needs "://" with a host after it. Spaces,
// quotes and line breaks refuse the whole address; they are not escaped.
TEST(OpenUrl, OnlyWebAddressesReachTheBrowser) {
  struct Case { const char* url; bool opens; };
  const Case cases[] = {
      {"https://example.com/privacy", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/a?b=c#d", true},
      {"https://example.com:8080/x", true},
      {"ftp://example.com/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.com", false},
      {"example.com", false},
      {"https://", false},
      {"https:/example.com", false},
      {"http:example.com", false},
      {"", false},
      {"https://example.com/a b", false},        // would split into two arguments
      {"https://example.com/\"$(reboot)\"", false},
      {"https://example.com/\nline", false},
  };
  for (const Case& c : cases) {
    // A new platform and log for each case keep the counts at 0 or 1, so a refusal must leave no
    // record and exactly one warning.
    NullPlatform platform;
    LogCapture log;
    EXPECT_EQ(platform.OpenURL(c.url), c.opens) << c.url;
    EXPECT_EQ(platform.openedUrls().size(), c.opens ? 1u : 0u) << c.url;
    EXPECT_EQ(log.Count(LogLevel::Warning, "OpenURL refused"), c.opens ? 0 : 1) << c.url;
  }
}

class PauseCounter : public EngineSystem {
 public:
  // Pauses and resumes are counted apart, so a repeated pause cannot be hidden by a resume.
  void OnPause(bool paused) override { (paused ? pauses : resumes)++; }
  int pauses = 0, resumes = 0;
};

TEST(PlatformLifecycle, FocusChangesPauseAndResumeOnce) {
  TestHost host;
  auto* counter = host.engine().AddSystem(std::make_unique<PauseCounter>());
  NullPlatform platform;
  // Both losses are delivered by one PumpEvents call, yet the second finds the engine paused
  // already and must not reach the systems again.
  platform.QueueFocus(false);
  platform.QueueFocus(false);
  platform.PumpEvents(host.engine());
  EXPECT_TRUE(host.engine().paused());
  EXPECT_EQ(counter->pauses, 1);
  platform.QueueFocus(true);
  platform.PumpEvents(host.engine());
  EXPECT_FALSE(host.engine().paused());
  EXPECT_EQ(counter->resumes, 1);
  EXPECT_FALSE(host.engine().quitRequested());
  platform.QueueQuit();
  platform.PumpEvents(host.engine());
  EXPECT_TRUE(host.engine().quitRequested());
}

// The scale is the smaller of width / 450 and height / 800, held between 0.1 and 1, and the
// resolution is the window size times that scale. For 180 x 800 the fractions are 0.4 and 1, so
// 0.4 wins and gives 180 x 320.
TEST(PlatformResolution, ScaleFollowsTheRequestedSizeWithinBounds) {
  struct Case { int width, height; float scale; int resolutionWidth, resolutionHeight; };
  const Case cases[] = {
      {450, 800, 1.0f, 450, 800},
      {338, 600, 0.75f, 338, 600},     // 75 %
      {225, 400, 0.5f, 225, 400},
      {180, 800, 0.4f, 180, 320},      // keeps the aspect: the smaller fraction wins
      {4500, 8000, 1.0f, 450, 800},    // never above the window
      {1, 1, 0.1f, 45, 80},            // never below a tenth
  };
  for (const Case& c : cases) {
    NullPlatform platform(450, 800);
    platform.SetResolution(c.width, c.height);
    // The tolerance covers whole-pixel requests: 338 / 450 is 0.7511, not quite 0.75.
    EXPECT_NEAR(platform.renderScale(), c.scale, 2e-3f) << c.width;
    EXPECT_EQ(platform.resolutionWidth(), c.resolutionWidth) << c.width;
    EXPECT_EQ(platform.resolutionHeight(), c.resolutionHeight) << c.width;
  }
  NullPlatform platform;
  // NaN compares false with both bounds, so a plain clamp would let it through; the scale must
  // still come out as 1.
  platform.SetRenderScale(std::nanf(""));
  EXPECT_EQ(platform.renderScale(), 1.0f);
}

TEST(PlatformVibration, IsRecordedAndLogged) {
  NullPlatform platform;
  LogCapture log;
  platform.Vibrate(25);
  platform.Vibrate(25);
  EXPECT_EQ(platform.vibrations(), (std::vector<int>{25, 25}));
  EXPECT_EQ(log.Count("Vibrate 25 ms"), 2);
}

// The steps share one limiter and depend on their order. Slots fall at 0.020, 0.040, 0.060 and
// 0.080, and each Wait uses up one. The stall at 0.300 is far past the slot at 0.100, so the
// schedule restarts there and the next slot is 0.320, which leaves 0.015 to wait from 0.305.
TEST(FrameLimiter, HoldsTheScheduleWithoutCatchUpBursts) {
  FrameLimiter limiter;
  limiter.SetTarget(50);  // 20 ms frames
  limiter.Reset(0);
  struct Step { double frameEnd, wait; };
  const Step steps[] = {
      {0.005, 0.015},   // fast frame: wait out the rest
      {0.030, 0.010},   // the schedule, not the last frame's length, decides
      {0.065, 0.0},     // late by 5 ms: go at once ...
      {0.070, 0.010},   // ... and stay on the schedule (next slot 0.080)
      {0.300, 0.0},     // a long stall: start a new schedule ...
      {0.305, 0.015},   // ... and do not rush the frames it missed
  };
  for (const Step& s : steps) EXPECT_NEAR(limiter.Wait(s.frameEnd), s.wait, 1e-9) << s.frameEnd;
  // A target of zero switches the limit off, so there is no wait whatever the time.
  limiter.SetTarget(0);
  EXPECT_EQ(limiter.Wait(1.0), 0);
}

class FrameCounter : public EngineSystem {
 public:
  explicit FrameCounter(Engine& e, int quitAt = -1) : engine(e), quitAt(quitAt) {}
  void Render() override {
    // The count goes up before the comparison, so quitAt is counted from 1 and the default of -1
    // is never met.
    if (++renders == quitAt) engine.Quit();
  }
  Engine& engine;
  int quitAt;
  int renders = 0;
};

TEST(RunLoop, TicksRendersAndShowsEachFrameUntilQuit) {
  TestHost host;
  auto* counter = host.engine().AddSystem(std::make_unique<FrameCounter>(host.engine(), 4));
  NullPlatform platform;
  RunLoopOptions options;
  options.fixedFrameSeconds = 0.05;
  options.paceFrames = false;
  int shown = 0;
  // The hook gets frame numbers from 1 and runs before its frame is presented, hence frame - 1.
  // The frame that asks to quit is still finished and shown, which makes four of each.
  options.afterFrame = [&](int frame) { EXPECT_EQ(platform.presentedFrames(), frame - 1); ++shown; };
  EXPECT_EQ(RunLoop(host.engine(), platform, options), 4);
  EXPECT_EQ(counter->renders, 4);
  EXPECT_EQ(platform.presentedFrames(), 4);
  EXPECT_EQ(shown, 4);
  EXPECT_NEAR(host.engine().time().time, 0.2, 1e-5);
}

TEST(RunLoop, StopsAfterMaxFramesAndFeedsInputFirst) {
  TestHost host;
  NullPlatform platform;
  // The press is sent before the loop starts, so frame 1 sees it only if the loop begins the input
  // frame ahead of the hook.
  platform.input().PointerDown(0, {10, 20});
  RunLoopOptions options;
  options.maxFrames = 2;
  options.paceFrames = false;
  bool sawPress = false;
  options.afterFrame = [&](int frame) {
    if (frame == 1) sawPress = platform.input().GetMouseButtonDown();
  };
  EXPECT_EQ(RunLoop(host.engine(), platform, options), 2);
  EXPECT_TRUE(sawPress);
}

}  // namespace
}  // namespace engine
