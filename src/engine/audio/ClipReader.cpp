/*
 * Delivers source frames at the output rate in one of two ways. At equal rates Read passes the
 * decoder's frames straight through; otherwise it interpolates within a buffered window of the
 * source that Refill slides forward. Seeking discards the window and clears the end mark.
 */
#include "engine/audio/ClipReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
constexpr int64_t kBufferFrames = 2048;
}

ClipReader::ClipReader(std::unique_ptr<SoundFile> file, int64_t outputFrame)
    : file_(std::move(file)),
      step_(static_cast<double>(file_->rate()) / AudioClip::kOutputRate),
      buf_(static_cast<std::size_t>(kBufferFrames * file_->channels())) {
  // Output frame 48000 of a 44100 Hz file is source frame 44100. A fresh decoder already stands at
  // frame 0, so no seek is needed there.
  sourcePos_ = static_cast<double>(outputFrame) * step_;
  bufStart_ = static_cast<int64_t>(sourcePos_);
  if (bufStart_ > 0) lost_ = !file_->Seek(bufStart_);
}

void ClipReader::Rewind() { SeekTo(0); }

bool ClipReader::SeekTo(int64_t outputFrame) {
  sourcePos_ = static_cast<double>(outputFrame) * step_;
  bufStart_ = static_cast<int64_t>(sourcePos_);
  lost_ = !file_->Seek(bufStart_);
  bufFrames_ = 0;
  ended_ = false;
  return !lost_;
}

// Keeps the frame under the read position and tops the buffer up behind it.
bool ClipReader::Refill() {
  const int ch = channels();
  // With 2048 frames buffered from 0 and the position at 2047.4, frame 2047 moves to the front and
  // up to 2047 new ones follow. Read needs it as the left neighbour of the next source frame.
  const int64_t keepFrom = std::clamp<int64_t>(static_cast<int64_t>(sourcePos_) - bufStart_, 0, bufFrames_);
  const int64_t kept = bufFrames_ - keepFrom;
  if (kept > 0 && keepFrom > 0)
    std::memmove(buf_.data(), buf_.data() + keepFrom * ch, static_cast<std::size_t>(kept * ch) * sizeof(float));
  bufStart_ += keepFrom;
  bufFrames_ = kept;
  const int64_t got = ended_ ? 0 : file_->Read(buf_.data() + bufFrames_ * ch, kBufferFrames - bufFrames_);
  if (got <= 0) ended_ = true;
  bufFrames_ += std::max<int64_t>(got, 0);
  return got > 0;
}

int64_t ClipReader::Read(float* out, int64_t frames) {
  if (lost_) return 0;
  if (step_ == 1.0) {
    int64_t done = 0;
    while (done < frames) {
      const int64_t got = file_->Read(out + done * channels(), frames - done);
      if (got <= 0) break;
      done += got;
    }
    return done;
  }
  const int ch = channels();
  int64_t done = 0;
  while (done < frames) {
    int64_t i = static_cast<int64_t>(sourcePos_);
    // Interpolation needs frame i + 1 as well. Each refill adds frames or sets ended_, so this
    // loop cannot spin forever.
    if (i + 1 >= bufStart_ + bufFrames_ && !ended_) {
      Refill();
      continue;
    }
    if (i >= bufStart_ + bufFrames_) break;
    const float frac = static_cast<float>(sourcePos_ - static_cast<double>(i));
    const float* a = &buf_[static_cast<std::size_t>((i - bufStart_) * ch)];
    // The last source frame has no right neighbour and is blended with itself.
    const float* b = i + 1 < bufStart_ + bufFrames_ ? a + ch : a;
    for (int c = 0; c < ch; ++c) out[done * ch + c] = a[c] + (b[c] - a[c]) * frac;
    ++done;
    sourcePos_ += step_;
  }
  return done;
}

}  // namespace engine
