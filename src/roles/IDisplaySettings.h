#pragma once
// What the game sets on the display and the input: several touches at once, the frame rate it
// aims for, and the post-processing profile of a graphics choice.
#include <cstdint>

#include "roles/NullRole.h"

class IDisplaySettings {
 public:
  virtual ~IDisplaySettings() = default;
  virtual void SetMultiTouch(bool enabled) = 0;
  virtual void SetTargetFrameRate(int32_t fps) = 0;
  virtual void SetVolumeProfile(int32_t profile) = 0;
};

// No display: the settings are dropped.
class NullDisplaySettings : public IDisplaySettings, public NullRole<NullDisplaySettings> {
 public:
  void SetMultiTouch(bool) override {}
  void SetTargetFrameRate(int32_t) override {}
  void SetVolumeProfile(int32_t) override {}
};
