#pragma once
// Headless output. By default it moves the mixer on by as much audio as real time passed, so
// clips end and times advance as they would with a sound card, without mixing samples nobody
// hears; tests switch that off and call RenderOffline to hear exactly what would have been played
// (it waits for long clips to be decoded ahead, as a sound card's pace would have allowed).
#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(bool followRealTime = true) : followRealTime_(followRealTime) {}

  bool Start(Mixer& mixer) override;
  void Stop() override { mixer_ = nullptr; }
  void Pump(double seconds) override;

  // Interleaved stereo frames, as the sound card would have received them.
  std::vector<float> RenderOffline(int64_t frames);
  void SetFollowRealTime(bool follow) { followRealTime_ = follow; }

 private:
  Mixer* mixer_ = nullptr;
  bool followRealTime_;
  double owedFrames_ = 0;
};

}  // namespace engine
