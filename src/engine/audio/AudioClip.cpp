/*
 * Turns a file, a block of bytes or raw floats into a clip, and reopens long clips for playback.
 * Load and FromMemory open a decoder and hand it to Decode, which fills a sample buffer through
 * Keep or leaves both empty. Empty sample buffers are what marks a clip as streaming, and only
 * then do the two callers attach the path or the bytes that OpenReader needs later. FromSamples
 * has no decoder and goes straight to Keep.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/ClipReader.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Rounds to the nearest frame: 100 frames at 44100 Hz are 108.84 output frames, so 109.
int64_t ToOutputFrames(int64_t frames, int rate) {
  return static_cast<int64_t>(std::llround(static_cast<double>(frames) * AudioClip::kOutputRate / rate));
}

// Linear interpolation is enough here: the game's own sounds are written at the output rate.
std::vector<float> Resample(const std::vector<float>& in, int channels, int rate, int64_t outFrames) {
  // Needs at least one input frame, or the clamps below would give index -1; both callers check
  // that first.
  const int64_t inFrames = static_cast<int64_t>(in.size()) / channels;
  std::vector<float> out(static_cast<std::size_t>(outFrames * channels));
  const double step = static_cast<double>(rate) / AudioClip::kOutputRate;
  for (int64_t o = 0; o < outFrames; ++o) {
    // At 44100 Hz the step is 0.91875, so output frame 2 sits at 1.8375: 16.25% of input frame 1
    // and 83.75% of frame 2. From the last input frame on, i and j are equal and its value is
    // held.
    const double pos = static_cast<double>(o) * step;
    const int64_t i = std::min<int64_t>(static_cast<int64_t>(pos), inFrames - 1);
    const int64_t j = std::min<int64_t>(i + 1, inFrames - 1);
    const float frac = static_cast<float>(pos - static_cast<double>(i));
    for (int c = 0; c < channels; ++c) {
      const float a = in[static_cast<std::size_t>(i * channels + c)];
      const float b = in[static_cast<std::size_t>(j * channels + c)];
      out[static_cast<std::size_t>(o * channels + c)] = a + (b - a) * frac;
    }
  }
  return out;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
  std::error_code ec;
  // With an error_code a path that cannot be examined counts as not found instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) {
    Log::Warning("Audio clip not found: " + path.string());
    return nullptr;
  }
  std::string error;
  auto clip = Decode(SoundFile::Open(path, error), path.string(), error);
  if (!clip) {
    Log::Warning("Audio clip '" + path.string() + "' cannot be decoded: " + error);
    return nullptr;
  }
  // Absolute: the file is opened again at every playback, whatever the working folder is then.
  if (clip->streaming()) {
    const auto absolute = std::filesystem::absolute(path, ec);
    clip->path_ = ec ? path : absolute;
  }
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::vector<uint8_t> bytes, std::string name) {
  std::string error;
  auto clip = Decode(SoundFile::Open(bytes.data(), bytes.size(), error), name, error);
  if (!clip) {
    Log::Warning("Audio clip '" + name + "' cannot be decoded: " + error);
    return nullptr;
  }
  // Decode has destroyed its decoder by now, so nothing reads through the old address if shrinking
  // reallocates the buffer.
  if (clip->streaming()) {
    clip->bytes_ = std::move(bytes);  // the buffer the metadata was read from: moving keeps it in place
    clip->bytes_.shrink_to_fit();     // a download's body may have grown past its size
  }
  return clip;
}

// Reads the metadata, and decodes a short clip whole; a long one is left to be streamed.
std::shared_ptr<AudioClip> AudioClip::Decode(std::unique_ptr<SoundFile> file, std::string name, std::string& error) {
  if (!file) return nullptr;
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->channels_ = file->channels();
  clip->frequency_ = file->rate();
  clip->samples_ = file->frames();
  clip->outputFrames_ = ToOutputFrames(clip->samples_, clip->frequency_);
  // A clip of exactly 10 seconds is still decoded whole. On this return samples_ keeps the count
  // the decoder announced, which OpenReader later compares with the reopened file.
  if (clip->length() > kStreamAboveSeconds) return clip;
  std::vector<float> pcm(static_cast<std::size_t>(clip->samples_ * clip->channels_));
  const int64_t got = file->Read(pcm.data(), clip->samples_);
  // This has to fail: with no samples kept, the clip would pass for a streaming one.
  if (got <= 0) {
    error = "no frames decoded";
    return nullptr;
  }
  pcm.resize(static_cast<std::size_t>(got * clip->channels_));
  // The decoder may deliver less than it announced; both lengths follow what was really read, so
  // they match the kept data.
  clip->samples_ = got;
  clip->outputFrames_ = ToOutputFrames(got, clip->frequency_);
  clip->Keep(clip->frequency_ == kOutputRate ? std::move(pcm)
                                            : Resample(pcm, clip->channels_, clip->frequency_, clip->outputFrames_));
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> interleaved, int channels, int rate,
                                                  std::string name) {
  if (channels <= 0 || rate <= 0 || interleaved.size() < static_cast<std::size_t>(channels)) {
    Log::Warning("Audio clip '" + name + "' has no frames");
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->channels_ = channels;
  clip->frequency_ = rate;
  // The division drops an incomplete last frame: 7 floats in 2 channels give 3 frames, and the
  // resize cuts the seventh float.
  clip->samples_ = static_cast<int64_t>(interleaved.size()) / channels;
  interleaved.resize(static_cast<std::size_t>(clip->samples_ * channels));
  clip->outputFrames_ = ToOutputFrames(clip->samples_, rate);
  clip->Keep(rate == kOutputRate ? std::move(interleaved) : Resample(interleaved, channels, rate, clip->outputFrames_));
  return clip;
}

void AudioClip::Keep(std::vector<float> frames) {
  constexpr float kScale = 32768.0f;
  // Scaling by a power of two is exact, so 16-bit data comes back as whole numbers: 0.5 gives
  // 16384. A sample of 1.0 gives 32768, which int16_t cannot hold, and that one sample keeps the
  // whole clip in floats. NaN fails the comparisons and does the same.
  const bool sixteenBit = std::all_of(frames.begin(), frames.end(), [](float s) {
    const float v = s * kScale;
    return v >= -32768.0f && v <= 32767.0f && v == std::nearbyint(v);
  });
  if (!sixteenBit) {
    pcm_ = std::move(frames);
    return;
  }
  pcm16_.resize(frames.size());
  std::transform(frames.begin(), frames.end(), pcm16_.begin(),
                 [](float s) { return static_cast<int16_t>(s * kScale); });
}

std::size_t AudioClip::memoryBytes() const {
  return pcm_.size() * sizeof(float) + pcm16_.size() * sizeof(int16_t) + bytes_.size();
}

std::unique_ptr<ClipReader> AudioClip::OpenReader(int64_t outputFrame) const {
  if (!streaming()) return nullptr;
  std::string error;
  auto file = path_.empty() ? SoundFile::Open(bytes_.data(), bytes_.size(), error) : SoundFile::Open(path_, error);
  // The file may have been replaced since: a decoder laid out differently would read past the
  // buffers sized for this clip.
  if (file && (file->channels() != channels_ || file->rate() != frequency_ || file->frames() != samples_)) {
    error = "the file no longer holds the clip that was loaded";
    file.reset();
  }
  if (!file) {
    WarnOnce("Audio clip '" + name_ + "' cannot be streamed: " + error);
    return nullptr;
  }
  return std::make_unique<ClipReader>(std::move(file), outputFrame);
}

void AudioClip::WarnOnce(const std::string& text) const {
  // The exchange lets one caller through even when threads warn together. All warnings of a clip
  // share the flag, so a different problem later stays unlogged.
  if (!warned_.exchange(true, std::memory_order_relaxed)) Log::Warning(text);
}

}  // namespace engine
