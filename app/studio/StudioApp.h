#pragma once
// One run of the game from its command line: the back ends (a window with sound, or null
// ones), the engine with the game built into it, the loop, and the screenshot at the end.
#include <filesystem>
#include <memory>

#include "StudioArgs.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

class StudioApp {
 public:
  static constexpr int kScreenshotFrames = 120;  // --screenshot without --frames

  explicit StudioApp(StudioArgs args);
  ~StudioApp();
  // False (with the reason logged) when the engine cannot be made, e.g. no window for a screenshot.
  bool Start();
  // Runs until the player quits or the frames are done; the process exit code.
  int Run();

  engine::Engine& engine() { return *engine_; }
  engine::Platform& platform() { return *platform_; }
  // The shipped asset folder: $STUDIO_ASSET_DIR, else "assets" beside the binary or above it.
  static std::filesystem::path AssetDir();

 private:
  std::unique_ptr<engine::Platform> MakePlatform();
  StudioArgs args_;
  std::unique_ptr<engine::Engine> engine_;
  engine::Platform* platform_ = nullptr;
};
