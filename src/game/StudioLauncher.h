#pragma once
// The one way to start the game: the data folder, the back ends (a window with sound, or null
// ones when headless or when no window can be had), the engine with the game built into it, and
// a quit the way a player quits. The command line, the scenario driver and the tests launch
// through it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

struct LaunchOptions {
  std::filesystem::path dataDir;
  std::filesystem::path assetDir;
  uint64_t seed = 1;
  bool headless = false;
  // No headless fallback when no window can be opened (a screenshot needs one).
  bool windowRequired = false;
  // Without its data folder the game does not start (a scenario goes on, and its checks fail).
  bool dataDirRequired = true;
  int width = 450, height = 800;
  // Open the window where it was last closed (the data folder's window.json) and remember it
  // again at quit; the size above is then only the first launch's.
  bool rememberWindow = false;
  std::string stemBase;  // see StudioGameOptions
  // Who is launching, for the log lines ("studio", "scenario").
  std::string who = "studio";
};

class StudioLauncher {
 public:
  // The wall clock the game sees, chosen once it is known whether there is a window; an empty
  // factory (or a null clock) means the system clock.
  using ClockFactory = std::function<std::unique_ptr<engine::WallClock>(bool window)>;

  explicit StudioLauncher(LaunchOptions options) : options_(std::move(options)) {}
  ~StudioLauncher() { Quit(); }

  // Makes the data folder, the back ends and the engine, and builds the game into it. False
  // (with the reason logged) when a required window cannot be opened or the folder not made.
  // A running game is closed first.
  bool Launch(const ClockFactory& clock = {});
  // Quit hooks, flushes and shutdown, as closing the app does; the engine stays until Close.
  void Quit();
  // Quit, then the engine, the window and the sound device go, as when the app closes.
  void Close();

  bool running() const { return engine_ != nullptr; }
  engine::Engine& engine() { return *engine_; }
  engine::Platform& platform() { return *platform_; }
  bool hasWindow() const { return platform_ && platform_->hasWindow(); }
  const LaunchOptions& options() const { return options_; }

  // One frame of `seconds`: events, the tick, and the frame shown when there is a window.
  void StepFrame(double seconds);

  // The shipped asset folder: $STUDIO_ASSET_DIR, else "assets" beside the binary or above it
  // (the build tree), else <prefix>/share/studio/assets for a binary in <prefix>/bin.
  static std::filesystem::path AssetDir();

 private:
  std::unique_ptr<engine::Platform> MakePlatform() const;
  void RememberWindow() const;

  LaunchOptions options_;
  std::unique_ptr<engine::Engine> engine_;
  engine::Platform* platform_ = nullptr;  // owned by the engine
};
