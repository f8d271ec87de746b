#pragma once
// Frame statistics anyone can read off a running game: F3 toggles a small overlay (rate, logic,
// layout and drawing cost, draw calls), and with a file it appends one CSV row per second of
// game time (see FrameStatsRow). The overlay is a canvas of its own above everything, hidden
// from tree listings and state dumps, that takes no touches; it is made the first time it is
// shown, so a run that never shows it has no trace of it.
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/FrameStatsWindow.h"

namespace engine {
class Engine;
}

namespace engine::ui {

class Text;

class FrameStatsSystem : public EngineSystem {
 public:
  static constexpr int kToggleKey = 3;  // F3

  // An empty `csv` writes no file. Register it after the UI system (it reads its input).
  FrameStatsSystem(Engine& engine, std::filesystem::path csv);

  void DispatchInput() override;
  bool overlayShown() const;

 private:
  void Show(bool shown);
  void Publish(const FrameStatsRow& row);
  Engine& engine_;
  std::ofstream csv_;
  FrameStatsWindow window_;
  Ref<Text> label_;
  bool shown_ = false;
  int64_t lastFrame_ = -1;
  std::chrono::steady_clock::time_point lastWall_;
};

}  // namespace engine::ui
