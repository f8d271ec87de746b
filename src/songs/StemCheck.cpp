/*
 * Decodes a streaming clip from its first frame to its end, block by block, and compares the
 * frames received with the length the clip claims.
 */
#include "songs/StemCheck.h"

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipReader.h"

bool StemCheck::DecodesWhole(const engine::AudioClip& clip, std::string& why) {
  if (!clip.streaming()) return true;  // short clips are decoded whole when they load
  auto reader = clip.OpenReader(0);
  if (!reader) {
    why = "the decoder cannot open it";
    return false;
  }
  constexpr int64_t kBlock = 8192;
  std::vector<float> scratch(static_cast<std::size_t>(kBlock * reader->channels()));
  int64_t decoded = 0;
  // Read may deliver less than a full block, so its results are summed until it returns zero or
  // less.
  for (int64_t got; (got = reader->Read(scratch.data(), kBlock)) > 0;) decoded += got;
  const auto tolerance = static_cast<int64_t>(kToleranceSeconds * engine::AudioClip::kOutputRate);
  if (decoded + tolerance >= clip.outputFrames()) return true;
  why = "decodes " + std::to_string(decoded / engine::AudioClip::kOutputRate) + " s of " +
        std::to_string(clip.outputFrames() / engine::AudioClip::kOutputRate) + " s";
  return false;
}
