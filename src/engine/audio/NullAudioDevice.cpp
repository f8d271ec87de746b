#include "engine/audio/NullAudioDevice.h"

#include <algorithm>

#include "engine/audio/ClipStream.h"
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
  if (!mixer_) return out;
  // In pieces no longer than a stream holds ahead, each waited for: faster than real time, and
  // still what a sound card would have been handed.
  for (int64_t done = 0; done < frames;) {
    const int n = static_cast<int>(std::min<int64_t>(frames - done, ClipStream::kMaxAheadFrames));
    mixer_->Prefetch(n);
    mixer_->Render(out.data() + done * 2, n);
    done += n;
  }
  return out;
}

}  // namespace engine
