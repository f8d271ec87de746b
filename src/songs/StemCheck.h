#pragma once
// A stored stem counts only once it decodes from start to end. A cut-off MP3 still opens and
// reports the length its header promises (half a stem claims the whole song and then falls
// silent halfway), so opening it is not enough: the frames are decoded and counted once.
#include <string>

namespace engine {
class AudioClip;
}

class StemCheck {
 public:
  // Frames the decoder may deliver short of the header's length (encoder padding).
  static constexpr double kToleranceSeconds = 0.1;
  static bool DecodesWhole(const engine::AudioClip& clip, std::string& why);
};
