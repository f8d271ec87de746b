#include "driver/PointerDriver.h"

#include <algorithm>
#include <cmath>

#include "driver/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSystem.h"

namespace driver {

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

void PointerDriver::Drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
  const int steps = std::max(4, static_cast<int>(std::ceil(seconds / GameSession::kFrameSeconds - 1e-9)));
  if (engine::Input* in = input()) in->PointerDown(0, from);
  session_.StepFrame();
  for (int i = 1; i <= steps; ++i) {
    if (engine::Input* in = input()) in->PointerMove(0, engine::Lerp(from, to, static_cast<float>(i) / steps));
    session_.StepFrame();
  }
  if (engine::Input* in = input()) in->PointerUp(0, to);
  session_.StepFrame();
}

void PointerDriver::Back() {
  if (engine::Input* in = input()) in->BackKey();
  session_.StepFrame();
}

}  // namespace driver
