#pragma once
// What the scenario runner needs from a running game, whatever built it: the real app in a
// window or headless, or a test host. Frames are always 1/60 s of game time, so a scenario
// plays the same on every machine.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "clients/common/EventLog.h"
#include "common/UISTATE.h"

namespace engine {
class Engine;
}

namespace driver {

enum class ScreenshotResult { Saved, Skipped, Failed };

class GameSession {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  virtual ~GameSession() = default;

  // The engine of the game now running (a restart makes a new one).
  virtual engine::Engine& engine() = 0;
  // One frame of kFrameSeconds: window events, input, tick, and showing it when there is a window.
  virtual void StepFrame() = 0;
  // Moves the wall clock the game sees (stamps, offline income) by `offset`.
  virtual void AdvanceClock(std::chrono::duration<double> offset) = 0;
  // Quits as a player would (quit hooks and flushes) and launches the game again on the same
  // data folder and wall clock.
  virtual void Restart() = 0;
  // Where the event log stood as the game now running was launched (before it was built), so
  // expectations about events see only this launch's.
  virtual clients::EventLog::Mark launchEvents() const = 0;
  // The current screen state; nothing when the game has no screen manager (yet).
  virtual std::optional<UISTATE> screenState() = 0;
  // Writes the frame last shown as PNG; `why` says what went wrong or why it was skipped.
  virtual ScreenshotResult Screenshot(const std::filesystem::path& file, std::string& why) = 0;
};

}  // namespace driver
