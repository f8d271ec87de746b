#pragma once
// The display settings the game makes, carried out by the engine's platform and renderer (each
// may be absent: headless runs and tests have no renderer).
#include "roles/IDisplaySettings.h"

namespace engine {
class Engine;
}

class EngineDisplay final : public IDisplaySettings {
 public:
  explicit EngineDisplay(engine::Engine& engine) : engine_(engine) {}
  void SetMultiTouch(bool enabled) override;
  void SetTargetFrameRate(int32_t fps) override;
  void SetVolumeProfile(int32_t profile) override;

 private:
  engine::Engine& engine_;
};
