#include "engine/audio/NullAudioDevice.h"

#include <algorithm>

#include "engine/audio/Mixer.h"

namespace engine {

bool NullAudioDevice::Start(Mixer& mixer) {
  mixer_ = &mixer;
  return true;
}

void NullAudioDevice::Pump(double seconds) {
  if (!mixer_ || !followRealTime_ || seconds <= 0) return;
  owedFrames_ += seconds * Mixer::kRate;
  if (owedFrames_ < 1.0) return;
  const int n = static_cast<int>(std::min<double>(owedFrames_, 1 << 30));
  mixer_->Advance(n);
  owedFrames_ -= n;
}

std::vector<float> NullAudioDevice::RenderOffline(int64_t frames) {
  std::vector<float> out(static_cast<std::size_t>(std::max<int64_t>(frames, 0) * 2));
  if (mixer_ && frames > 0) mixer_->Render(out.data(), static_cast<int>(frames));
  return out;
}

}  // namespace engine
