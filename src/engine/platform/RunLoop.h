#pragma once
// The app loop: pump window events, turn them into this frame's input, tick the engine with
// the real frame time (it renders last), show the frame, and wait for the target frame rate.
// Stops when the engine is asked to quit.
#include <functional>

namespace engine {

class Engine;
class Platform;

struct RunLoopOptions {
  int maxFrames = 0;              // 0: until quit
  double fixedFrameSeconds = 0;   // above 0: every frame advances by this instead of the clock
  bool paceFrames = true;         // honour the platform's target frame rate
  // Runs after a frame is rendered and before it is shown (screenshots, scripted checks).
  std::function<void(int frame)> afterFrame;
};

// One frame without showing it: events, input, Tick(seconds).
void RunOneFrame(Engine& engine, Platform& platform, double seconds);

// Returns the number of frames run.
int RunLoop(Engine& engine, Platform& platform, const RunLoopOptions& options = {});

}  // namespace engine
