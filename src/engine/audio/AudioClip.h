#pragma once
// Sound data a source plays. Short clips are decoded once into 48 kHz frames; long clips keep
// the file bytes (still compressed for MP3) and are decoded while they play, so a song of four
// stems costs megabytes rather than tens of megabytes. Decoded frames that are all 16-bit
// values (a 16-bit file at the output rate) are kept as 16-bit samples: half the memory, and
// the mixer reads exactly the same values.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ClipReader;

class AudioClip {
 public:
  static constexpr int kOutputRate = 48000;
  // Clips longer than this stay compressed in memory.
  static constexpr double kStreamAboveSeconds = 10.0;

  // WAV, MP3 or anything else libsndfile decodes. Null and one log line on failure.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);
  // The same from bytes already in memory (a download); `name` is only for logs.
  static std::shared_ptr<AudioClip> FromMemory(std::vector<uint8_t> bytes, std::string name);
  // Interleaved float frames at `rate` (resampled to the output rate).
  static std::shared_ptr<AudioClip> FromSamples(std::vector<float> interleaved, int channels, int rate,
                                                std::string name);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }  // of the source data
  int64_t samples() const { return samples_; }  // frames at frequency()
  float length() const { return static_cast<float>(static_cast<double>(samples_) / frequency_); }
  bool streaming() const { return pcm_.empty() && pcm16_.empty(); }

  // Length in frames at the output rate: the position range of a voice.
  int64_t outputFrames() const { return outputFrames_; }
  // Decoded clips: interleaved frames at the output rate, as floats or (pcm16 not null) as
  // 16-bit samples that stand for sample / 32768.
  const float* pcm() const { return pcm_.data(); }
  const int16_t* pcm16() const { return pcm16_.empty() ? nullptr : pcm16_.data(); }
  // Bytes of decoded or compressed data this clip holds.
  std::size_t memoryBytes() const;
  // Streaming clips: a fresh decoder positioned at `outputFrame`. Main thread (it allocates).
  std::unique_ptr<ClipReader> OpenReader(int64_t outputFrame) const;

 private:
  AudioClip() = default;
  static std::shared_ptr<AudioClip> Decode(std::vector<uint8_t> bytes, std::string name, std::string& error);
  // Keeps `frames` as 16-bit samples when that loses nothing, else as floats.
  void Keep(std::vector<float> frames);
  std::string name_;
  int channels_ = 0;
  int frequency_ = kOutputRate;
  int64_t samples_ = 0;
  int64_t outputFrames_ = 0;
  std::vector<float> pcm_;
  std::vector<int16_t> pcm16_;
  std::vector<uint8_t> bytes_;
};

}  // namespace engine
