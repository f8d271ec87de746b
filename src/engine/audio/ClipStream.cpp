/*
 * Passes decoded blocks from a feeder to a renderer through a ring without locks. DecodeBlock
 * alone advances head_, DropStale and Read alone advance tail_, and a release store on either
 * hands the slot over. A seek raises a generation number: the feeder restarts at the new place,
 * and the renderer discards blocks that carry an older number. Block positions keep counting
 * across loops, while lapFrame_ is the place within the clip.
 */
#include "engine/audio/ClipStream.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipReader.h"

namespace engine {

namespace {

// A decoder may deliver a few frames short of the header's length (encoder padding); more than
// this means the file no longer holds what it did when the clip was loaded.
constexpr int64_t kShortfallFrames = AudioClip::kOutputRate / 10;

void Silence(float* out, int64_t frames, int channels) {
  std::fill(out, out + frames * channels, 0.0f);
}

}  // namespace

ClipStream::ClipStream(std::shared_ptr<const AudioClip> clip, std::unique_ptr<ClipReader> reader, int64_t outputFrame)
    : clip_(std::move(clip)),
      reader_(std::move(reader)),
      channels_(clip_->channels()),
      total_(clip_->outputFrames()),
      samples_(static_cast<std::size_t>(kBlocks * kBlockFrames * channels_)) {
  feedAt_ = playAt_ = outputFrame;
  lapFrame_ = std::min(outputFrame, total_);
  // The first block is decoded during construction, so playback need not wait for the feeder's
  // first round.
  DecodeBlock();
}

ClipStream::~ClipStream() = default;

// ---------------------------------------------------------------- feeder

void ClipStream::Fill() {
  for (;;) {
    // Checked before each block, so a seek waits for one block at most, not for a full ring.
    TakeSeek();
    if (head_.load(std::memory_order_relaxed) - tail_.load(std::memory_order_acquire) >= kBlocks) return;
    if (!DecodeBlock()) return;
  }
}

void ClipStream::TakeSeek() {
  // The acquire pairs with the release in SeekTo, so the start read below is at least as new as
  // this number. If it is newer still, the blocks made from it carry an outdated number and are
  // dropped, and the next round takes the seek properly.
  const uint32_t wanted = wantGeneration_.load(std::memory_order_acquire);
  if (wanted == generation_) return;
  generation_ = wanted;
  feedAt_ = wantStart_.load(std::memory_order_relaxed);
  lapFrame_ = total_ > 0 ? feedAt_ % total_ : 0;
  if (!reader_->SeekTo(lapFrame_)) Warn("cannot be read at the time asked for");
}

bool ClipStream::DecodeBlock() {
  // Read once, so a change of looping takes effect between blocks and not inside one.
  const bool loop = loop_.load(std::memory_order_relaxed);
  if (total_ <= 0 || (lapFrame_ >= total_ && !loop)) {
    // Tells Ready that no more blocks will come. The mark stays if looping is switched on later,
    // which is why Ready checks loop_ too.
    endedGeneration_.store(generation_, std::memory_order_release);
    return false;
  }
  // The slot must be free: Fill checks for room first, and the constructor starts with an empty
  // ring.
  const uint32_t slot = head_.load(std::memory_order_relaxed);
  float* out = Data(slot);
  int64_t frames = 0;
  while (frames < kBlockFrames) {
    // A clip shorter than a block wraps here several times, so one block can hold several laps.
    if (lapFrame_ >= total_) {
      if (!loop) break;
      reader_->Rewind();
      lapFrame_ = 0;
    }
    const int64_t want = std::min(kBlockFrames - frames, total_ - lapFrame_);
    const int64_t got = std::max<int64_t>(reader_->Read(out + frames * channels_, want), 0);
    if (got < want) {
      // The rest of the lap plays silent rather than shifting what follows.
      Silence(out + (frames + got) * channels_, want - got, channels_);
      if (total_ - (lapFrame_ + got) > kShortfallFrames) Warn("stops short of its length");
    }
    frames += want;
    lapFrame_ += want;
  }
  blocks_[slot % kBlocks] = Block{feedAt_, frames, generation_};
  feedAt_ += frames;
  // Published last, when both the samples and the block's description are complete.
  head_.store(slot + 1, std::memory_order_release);
  return true;
}

void ClipStream::Warn(const char* what) const {
  clip_->WarnOnce("Audio clip '" + clip_->name() + "' " + what +
                  " while it plays (its file changed or was cut short); it plays silent from there");
}

// ---------------------------------------------------------------- renderer

void ClipStream::DropStale() {
  for (uint32_t t = tail_.load(std::memory_order_relaxed); t != head_.load(std::memory_order_acquire); ++t) {
    const Block& b = blocks_[t % kBlocks];
    // A block from 1000 with 500 frames is still needed at position 1499 and is stale at 1500.
    if (b.generation == playGeneration_ && b.start + b.frames > playAt_) return;
    tail_.store(t + 1, std::memory_order_release);
  }
}

// Returns whether the feeder should be woken, not whether data was found; `out` is filled
// completely either way.
bool ClipStream::Read(float* out, int64_t frames) {
  bool released = false;
  int64_t done = 0;
  while (done < frames) {
    const uint32_t t = tail_.load(std::memory_order_relaxed);
    if (t == head_.load(std::memory_order_acquire)) break;
    const Block& b = blocks_[t % kBlocks];
    if (b.generation != playGeneration_ || b.start + b.frames <= playAt_) {
      tail_.store(t + 1, std::memory_order_release);
      released = true;
      continue;
    }
    if (b.start > playAt_) {  // not reached in practice: a generation's blocks follow each other
      const int64_t gap = std::min(frames - done, b.start - playAt_);
      Silence(out + done * channels_, gap, channels_);
      done += gap;
      playAt_ += gap;
      continue;
    }
    const int64_t offset = playAt_ - b.start;
    const int64_t n = std::min(frames - done, b.frames - offset);
    std::memcpy(out + done * channels_, Data(t) + offset * channels_,
                static_cast<std::size_t>(n * channels_) * sizeof(float));
    done += n;
    playAt_ += n;
    // The slot is released after the copy, since the feeder may overwrite it from then on.
    if (offset + n == b.frames) {
      tail_.store(t + 1, std::memory_order_release);
      released = true;
    }
  }
  // Woken at half empty, the feeder decodes several blocks a round rather than one per wake.
  if (done == frames)
    return released && head_.load(std::memory_order_acquire) - tail_.load(std::memory_order_relaxed) <= kBlocks / 2;
  Silence(out + done * channels_, frames - done, channels_);
  // The position moves on through a gap, so late data does not delay the clip. If 200 frames were
  // missing at 1000, a block from 1000 that arrives later is read from its frame 200.
  playAt_ += frames - done;
  return true;
}

void ClipStream::SeekTo(int64_t outputFrame) {
  ++playGeneration_;
  playAt_ = outputFrame;
  // The start is stored before the generation that announces it. Dropping the old blocks then
  // gives the feeder room even if the ring was full.
  wantStart_.store(outputFrame, std::memory_order_relaxed);
  wantGeneration_.store(playGeneration_, std::memory_order_release);
  DropStale();
}

bool ClipStream::Ready(int64_t frames) {
  DropStale();
  if (endedGeneration_.load(std::memory_order_acquire) == playGeneration_ && !loop_.load(std::memory_order_relaxed))
    return true;
  int64_t have = 0;
  for (uint32_t t = tail_.load(std::memory_order_relaxed); t != head_.load(std::memory_order_acquire); ++t) {
    const Block& b = blocks_[t % kBlocks];
    // Frames already played do not count: a block from 1000 with 500 frames adds 300 at position
    // 1200.
    if (b.generation == playGeneration_) have += b.start + b.frames - std::max(b.start, playAt_);
  }
  // The cap keeps a larger request from waiting for more than kMaxAheadFrames.
  return have >= std::min(frames, kMaxAheadFrames);
}

}  // namespace engine
