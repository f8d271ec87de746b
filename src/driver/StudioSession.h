#pragma once
// The real game as a scenario plays it: launched the one way the game is (StudioLauncher), on the
// scripted wall clock, with a relaunch that quits the way a player does.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "driver/ClockStart.h"
#include "driver/GameSession.h"
#include "game/StudioLauncher.h"

namespace driver {

class ScriptClock;

struct StudioSessionOptions {
  std::filesystem::path dataDir;
  std::filesystem::path assetDir;
  uint64_t seed = 1;
  bool headless = true;
  int width = 450, height = 800;
  ClockStart clockStart;
  std::string stemBase;  // see StudioGameOptions
};

class StudioSession final : public GameSession {
 public:
  explicit StudioSession(StudioSessionOptions options);
  ~StudioSession() override;

  engine::Engine& engine() override { return launcher_.engine(); }
  void StepFrame() override;
  // One frame of `seconds` of game time, the wall clock moving with it (the economy simulator
  // steps whole payout intervals at once).
  void StepFrame(double seconds);
  void AdvanceClock(std::chrono::duration<double> offset) override;
  void Restart() override;
  clients::EventLog::Mark launchEvents() const override { return launchEvents_; }
  std::optional<UISTATE> screenState() override;
  ScreenshotResult Screenshot(const std::filesystem::path& file, std::string& why) override;

  bool hasWindow() const { return launcher_.hasWindow(); }
  // Steps until the loading sequence has finished and the first screen has settled; false
  // when it did not finish within `maxSeconds` of game time.
  bool RunLoadingSequence(double maxSeconds = 30);
  // Quit hooks and flushes, as closing the app does.
  void Quit();

 private:
  void Launch(const std::function<std::unique_ptr<ScriptClock>(bool window)>& clockFor);
  // Moves the fresh clock to where the options say it starts.
  void StartClock();

  static LaunchOptions ToLaunch(const StudioSessionOptions& options);

  StudioSessionOptions options_;
  StudioLauncher launcher_;
  ScriptClock* clock_ = nullptr;  // owned by the engine
  clients::EventLog::Mark launchEvents_;
};

}  // namespace driver
