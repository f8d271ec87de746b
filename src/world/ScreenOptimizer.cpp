/*
 * Measures the frame rate while checkFPS is on and picks a drawing size from it. Start stores the
 * size that later changes scale from, so it has to run before them, and repeated changes do not
 * compound. Update gathers the figures and, when the time is up, calls ChangeResolution; scrn
 * keeps that from happening a second time.
 */
#include "world/ScreenOptimizer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

namespace {

// Rounds up to whole pixels: half of 1125 gives 563.
int32_t CeilTimes(float scale, int32_t size) {
  return static_cast<int32_t>(std::ceil(scale * static_cast<float>(size)));
}

std::string Size(int32_t width, int32_t height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

void ScreenOptimizer::Start() {
  if (engine::Platform* platform = engine::Platform::Of(engine())) {
    scrWidth = platform->screenWidth();
    scrHeight = platform->screenHeight();
  }
  if (auto* label = reso.Get()) label->SetText("Resolution\n" + Size(scrWidth, scrHeight));
}

engine::Routine ScreenOptimizer::Preload() { co_await engine::NextFixedStep{}; }

void ScreenOptimizer::Update() {
  if (!checkFPS) return;
  const float frame = engine().time().deltaTime;
  t += frame;
  // Moves a tenth of the way to the newest frame time, so a single slow frame barely shifts the
  // rate.
  deltaTime += (frame - deltaTime) * 0.1f;
  fps = 1.0f / deltaTime;
  if (auto* label = fpsText.Get()) label->SetText("FPS: " + std::to_string(static_cast<int64_t>(std::ceil(fps))));
  // Once scrn is set, calling CheckFPS again refreshes only the FPS label.
  if (!scrn) {
    aFps += fps;
    fCount += 1;
  }
  if (t >= kMeasureSeconds && !scrn) {
    scrn = true;
    checkFPS = false;
    ChangeResolution(fps);
  }
}

float ScreenOptimizer::ScaleFor(float f) {
  // A rate of 19.2 counts as 20 and gives 0.67; 10 gives 0.33, raised to 0.4; 45 is capped at 1.
  const float scale = std::min(std::ceil(f) / kTargetFps, 1.0f);
  return std::max(scale, kMinimumScale);
}

void ScreenOptimizer::SetResolution(int32_t width, int32_t height) {
  if (engine::Platform* platform = engine::Platform::Of(engine())) platform->SetResolution(width, height);
}

void ScreenOptimizer::ChangeResolution(float f) {
  const float s = ScaleFor(f);
  const int32_t width = CeilTimes(s, scrWidth), height = CeilTimes(s, scrHeight);
  SetResolution(width, height);
  if (auto* label = avgFpsText.Get())
    label->SetText("AVGFPS:\n" + std::to_string(fCount > 0 ? aFps / static_cast<float>(fCount) : 0.0f));
  if (auto* label = resoAfter.Get()) label->SetText("ResoAfter\n" + Size(width, height));
}

void ScreenOptimizer::ChangeResolutionFixed(float p, const char* suffix) {
  const int32_t width = CeilTimes(p, scrWidth), height = CeilTimes(p, scrHeight);
  SetResolution(width, height);
  if (auto* label = resoAfter.Get()) label->SetText("ResoAfter\n" + Size(width, height) + suffix);
}
