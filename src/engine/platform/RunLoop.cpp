/*
 * Runs engine frames until the engine asks to quit or a frame limit is reached.
 */
#include "engine/platform/RunLoop.h"

#include "engine/core/Engine.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/Platform.h"

namespace engine {

void RunOneFrame(Engine& engine, Platform& platform, double seconds) {
  // PumpEvents fills the queue that BeginFrame drains; swapping them would make input a frame
  // late.
  platform.PumpEvents(engine);
  platform.input().BeginFrame();
  engine.Tick(seconds);
}

int RunLoop(Engine& engine, Platform& platform, const RunLoopOptions& options) {
  FrameLimiter limiter;
  double last = platform.NowSeconds();
  limiter.Reset(last);
  int frames = 0;
  while (!engine.quitRequested() && (options.maxFrames <= 0 || frames < options.maxFrames)) {
    double now = platform.NowSeconds();
    // On the clock, the first frame gets almost zero seconds, because last was read just before
    // the loop.
    double seconds = options.fixedFrameSeconds > 0 ? options.fixedFrameSeconds : now - last;
    last = now;
    RunOneFrame(engine, platform, seconds);
    ++frames;
    if (options.afterFrame) options.afterFrame(frames);
    platform.Present();
    if (!options.paceFrames) continue;
    // Read every frame, so a rate changed during the game applies at once.
    limiter.SetTarget(platform.targetFrameRate());
    platform.SleepSeconds(limiter.Wait(platform.NowSeconds()));
  }
  return frames;
}

}  // namespace engine
