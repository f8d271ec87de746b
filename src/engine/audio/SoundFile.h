#pragma once
// A libsndfile decoder reading from bytes in memory (virtual I/O; the bytes must outlive the
// reader) or from a file, so a long clip can be decoded while it plays without being held whole.
#include <sndfile.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class SoundFile {
 public:
  static constexpr int kMaxChannels = 8;
  // Null (and `error` filled) when the bytes are not a format libsndfile decodes.
  static std::unique_ptr<SoundFile> Open(const uint8_t* data, std::size_t size, std::string& error);
  static std::unique_ptr<SoundFile> Open(const std::filesystem::path& path, std::string& error);
  ~SoundFile();
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  int channels() const { return info_.channels; }
  int rate() const { return info_.samplerate; }
  int64_t frames() const { return info_.frames; }

  // Interleaved frames; fewer than asked at the end.
  int64_t Read(float* out, int64_t frames);
  bool Seek(int64_t frame);

 private:
  struct Memory {
    const uint8_t* data = nullptr;
    sf_count_t size = 0;
    sf_count_t cursor = 0;
  };
  SoundFile() = default;
  static SF_VIRTUAL_IO& VirtualIo();
  // Null unless what was opened holds frames the mixer can take.
  static std::unique_ptr<SoundFile> Checked(std::unique_ptr<SoundFile> f, std::string& error);
  Memory memory_;
  SF_INFO info_{};
  SNDFILE* file_ = nullptr;
};

}  // namespace engine
