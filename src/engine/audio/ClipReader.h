#pragma once
// Decodes a streaming clip at the output rate, on whichever one thread holds it (the stream
// feeder while a clip plays). Everything it needs is allocated when it is opened; Read and
// SeekTo allocate nothing. A seek the file cannot follow (it was cut short) reads as its end.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/SoundFile.h"

namespace engine {

class ClipReader {
 public:
  ClipReader(std::unique_ptr<SoundFile> file, int64_t outputFrame);

  int channels() const { return file_->channels(); }
  // Up to `frames` interleaved frames at the output rate; fewer at the end of the clip.
  int64_t Read(float* out, int64_t frames);
  void Rewind();
  bool SeekTo(int64_t outputFrame);

 private:
  bool Refill();
  std::unique_ptr<SoundFile> file_;
  double step_;            // source frames per output frame
  double sourcePos_ = 0;   // position of the next output frame, in source frames
  int64_t bufStart_ = 0;   // source frame of buf_[0]
  int64_t bufFrames_ = 0;
  std::vector<float> buf_;
  bool ended_ = false;
  bool lost_ = false;  // the last seek failed: nothing is read until the next one
};

}  // namespace engine
