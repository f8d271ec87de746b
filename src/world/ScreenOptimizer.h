#pragma once
// Lowers the 3D drawing resolution on a slow machine: once started, it measures a smoothed
// frame rate for three seconds and then draws at the fraction of the start size that would
// bring the rate to 30 (never below 40 %, never above full size), once. Fixed 100, 75 and 50 %
// settings are offered for a settings control or a debug screen; the optional labels show
// the figures.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class ScreenOptimizer : public engine::Component {
 public:
  static constexpr float kMeasureSeconds = 3;
  static constexpr float kTargetFps = 30;
  static constexpr float kMinimumScale = 0.4f;

  int32_t scrWidth = 0;
  int32_t scrHeight = 0;
  bool checkFPS = false;
  float deltaTime = 0;
  float t = 0;
  float fps = 0;
  bool scrn = false;
  float aFps = 0;
  int32_t fCount = 0;
  engine::Ref<engine::ui::Text> fpsText, avgFpsText, reso, resoAfter;

  void CheckFPS() { checkFPS = true; }
  void ChangeResolutionTo75() { ChangeResolutionFixed(0.75f, "\n75%"); }
  void ChangeResolution50() { ChangeResolutionFixed(0.5f, "\n50%"); }
  void ChangeResolutionNormal() { ChangeResolutionFixed(1, "\n100%"); }
  engine::Routine Preload();

  // The fraction of the start size chosen for a measured rate.
  static float ScaleFor(float fps);
  // Applies ScaleFor(f) to the start size.
  void ChangeResolution(float f);

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetResolution(int32_t width, int32_t height);
  void ChangeResolutionFixed(float p, const char* suffix);
};
