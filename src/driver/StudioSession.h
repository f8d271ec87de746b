#pragma once
// The real game as a scenario plays it: the composition root on a fresh engine with a window or
// null back ends, the scripted wall clock, and a relaunch that quits the way a player does.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "driver/ClockStart.h"
#include "driver/GameSession.h"

namespace engine {
class Platform;
}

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

  engine::Engine& engine() override { return *engine_; }
  void StepFrame() override;
  void AdvanceClock(std::chrono::duration<double> offset) override;
  void Restart() override;
  clients::EventLog::Mark launchEvents() const override { return launchEvents_; }
  std::optional<UISTATE> screenState() override;
  ScreenshotResult Screenshot(const std::filesystem::path& file, std::string& why) override;

  bool hasWindow() const;
  // Steps until the loading sequence has finished and the first screen has settled; false
  // when it did not finish within `maxSeconds` of game time.
  bool RunLoadingSequence(double maxSeconds = 30);
  // Quit hooks and flushes, as closing the app does.
  void Quit();

 private:
  void Launch(std::unique_ptr<engine::Platform> platform, std::unique_ptr<ScriptClock> clock);
  std::unique_ptr<engine::Platform> MakePlatform() const;
  // Moves the fresh clock to where the options say it starts.
  void StartClock();

  StudioSessionOptions options_;
  std::unique_ptr<engine::Engine> engine_;
  engine::Platform* platform_ = nullptr;  // owned by the engine
  ScriptClock* clock_ = nullptr;          // owned by the engine
  clients::EventLog::Mark launchEvents_;
};

}  // namespace driver
