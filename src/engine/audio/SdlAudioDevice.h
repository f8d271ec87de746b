#pragma once
// The sound card through SDL2's audio callback, which runs on SDL's thread and only calls
// Mixer::Render (no lock, no allocation).
#include <cstdint>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
 public:
  ~SdlAudioDevice() override { Stop(); }
  bool Start(Mixer& mixer) override;
  void Stop() override;

 private:
  static void Callback(void* user, uint8_t* stream, int bytes);
  Mixer* mixer_ = nullptr;
  uint32_t device_ = 0;
  bool ownsSubsystem_ = false;
};

}  // namespace engine
