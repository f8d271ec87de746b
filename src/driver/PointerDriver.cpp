/*
 * Feeds pointer and back-key events into the running game's input and steps the session after each
 * one, so a frame runs between one event and the next. Press, moves and release all use pointer 0.
 */
#include "driver/PointerDriver.h"

#include <algorithm>
#include <cmath>

#include "driver/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSystem.h"

namespace driver {

// Looked up again for each event, since a restart of the session replaces the engine. The UI
// system's input is preferred; without either source the event is dropped but frames still pass.
engine::Input* PointerDriver::input() {
  engine::Engine& engine = session_.engine();
  if (auto* ui = engine.Get<engine::ui::UiSystem>()) return &ui->input();
  if (engine::Platform* platform = engine::Platform::Of(engine)) return &platform->input();
  return nullptr;
}

void PointerDriver::Tap(engine::Vec2 screen) {
  if (engine::Input* in = input()) in->PointerDown(0, screen);
  session_.StepFrame();
  if (engine::Input* in = input()) in->PointerUp(0, screen);
  session_.StepFrame();
}

void PointerDriver::Hold(engine::Vec2 screen, double seconds) {
  if (engine::Input* in = input()) in->PointerDown(0, screen);
  session_.StepFrame();
  // The press frame above is the first of these, so the loop starts at 1: 0.5 s is 30 frames, 29
  // of them stepped here. The release frame comes on top.
  const int frames = static_cast<int>(std::llround(seconds / GameSession::kFrameSeconds));
  for (int i = 1; i < frames; ++i) session_.StepFrame();
  if (engine::Input* in = input()) in->PointerUp(0, screen);
  session_.StepFrame();
}

void PointerDriver::Drag(const std::vector<engine::Vec2>& points, double seconds) {
  if (points.empty()) return;
  const double legSeconds = seconds / static_cast<double>(std::max<size_t>(1, points.size() - 1));
  // The small subtraction keeps a rounding error just above a whole number from adding a frame.
  // Three points over 1 s make two legs of 0.5 s, 30 moves each.
  const int steps = std::max(4, static_cast<int>(std::ceil(legSeconds / GameSession::kFrameSeconds - 1e-9)));
  if (engine::Input* in = input()) in->PointerDown(0, points.front());
  session_.StepFrame();
  for (size_t leg = 1; leg < points.size(); ++leg) {
    // Starting at 1 skips the point the pointer is already on; the last step lands on the leg's
    // end.
    for (int i = 1; i <= steps; ++i) {
      const engine::Vec2 at = engine::Lerp(points[leg - 1], points[leg], static_cast<float>(i) / steps);
      if (engine::Input* in = input()) in->PointerMove(0, at);
      session_.StepFrame();
    }
  }
  if (engine::Input* in = input()) in->PointerUp(0, points.back());
  session_.StepFrame();
}

void PointerDriver::Back() {
  if (engine::Input* in = input()) in->BackKey();
  session_.StepFrame();
}

}  // namespace driver
