#pragma once
// Sound data a source plays. Short clips are decoded once into 48 kHz frames; long clips are
// decoded while they play: one loaded from a file keeps only its path and reads the file again
// for each playback (a window of it at a time, see ClipStream), one made from bytes in memory (a
// download's body) keeps those bytes, still compressed for MP3. A song of four stems that is not
// playing costs next to nothing. Decoded frames that are all 16-bit values (a 16-bit file at the
// output rate) are kept as 16-bit samples: half the memory, and the mixer reads exactly the same
// values.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ClipReader;
class SoundFile;

class AudioClip {
 public:
  static constexpr int kOutputRate = 48000;
  // Clips longer than this are decoded while they play.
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
  // Streaming clips: a fresh decoder positioned at `outputFrame`. Main thread (it allocates and
  // may open the file). Null, with one warning for the clip, when the file is gone or no longer
  // holds what was loaded.
  std::unique_ptr<ClipReader> OpenReader(int64_t outputFrame) const;
  // Logs `text` as a warning the first time only: a clip that fails once fails on every replay.
  void WarnOnce(const std::string& text) const;

 private:
  AudioClip() = default;
  static std::shared_ptr<AudioClip> Decode(std::unique_ptr<SoundFile> file, std::string name, std::string& error);
  // Keeps `frames` as 16-bit samples when that loses nothing, else as floats.
  void Keep(std::vector<float> frames);
  std::string name_;
  int channels_ = 0;
  int frequency_ = kOutputRate;
  int64_t samples_ = 0;
  int64_t outputFrames_ = 0;
  std::vector<float> pcm_;
  std::vector<int16_t> pcm16_;
  std::vector<uint8_t> bytes_;    // a streaming clip made from memory
  std::filesystem::path path_;    // a streaming clip loaded from a file
  mutable std::atomic<bool> warned_{false};
};

}  // namespace engine
