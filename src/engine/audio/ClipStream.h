#pragma once
// What one playback of a long clip holds while it plays: its decoder and a short ring of decoded
// blocks, about two thirds of a second ahead of the play position. The stream feeder decodes
// into the ring (file reads and decoding stay off the audio thread); the audio thread only copies
// out of it, and plays silence for whatever has not arrived, so it never waits.
//
// Positions on the ring run on across loops (lap n of a clip of L frames covers n*L to n*L + L),
// so a looping clip is decoded ahead through its end without a gap. A seek starts a new
// generation: blocks of an older one are dropped unheard.
//
// Roles: the constructor (main thread) opens the decoder and decodes the first block, so the
// first buffer after Play already holds the clip; Fill belongs to the feeder; Read, SeekTo,
// SetLoop and Ready belong to the thread that renders.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class ClipReader;

class ClipStream {
 public:
  static constexpr int64_t kBlockFrames = 4096;
  static constexpr int kBlocks = 8;
  // The most a renderer may ask to have ready at once: a block may be partly played already.
  static constexpr int64_t kMaxAheadFrames = kBlockFrames * (kBlocks - 1);

  ClipStream(std::shared_ptr<const AudioClip> clip, std::unique_ptr<ClipReader> reader, int64_t outputFrame);
  ~ClipStream();
  ClipStream(const ClipStream&) = delete;
  ClipStream& operator=(const ClipStream&) = delete;

  // ---- feeder ----
  // Decodes until the ring is full, the clip has ended without a loop, or a seek is asked for.
  void Fill();

  // ---- renderer ----
  // `frames` interleaved frames from the play position on, silence where the ring has nothing.
  // True when the feeder has work worth waking it for: the ring is half empty or ran dry.
  bool Read(float* out, int64_t frames);
  void SeekTo(int64_t outputFrame);
  void SetLoop(bool loop) { loop_.store(loop, std::memory_order_relaxed); }
  // The ring holds the next `frames` (at most kMaxAheadFrames), or all that is left of the clip.
  bool Ready(int64_t frames);

 private:
  struct Block {
    int64_t start = 0;  // ring position of the first frame
    int64_t frames = 0;
    uint32_t generation = 0;
  };
  float* Data(uint32_t slot) { return samples_.data() + (slot % kBlocks) * kBlockFrames * channels_; }
  // Decodes one block at the feeder's position; false when there is nothing to decode now.
  bool DecodeBlock();
  void TakeSeek();
  void Warn(const char* what) const;
  // Drops blocks of an older generation or wholly behind the play position.
  void DropStale();

  std::shared_ptr<const AudioClip> clip_;
  std::unique_ptr<ClipReader> reader_;
  const int channels_;
  const int64_t total_;  // frames in one lap
  std::vector<float> samples_;
  std::array<Block, kBlocks> blocks_{};
  alignas(64) std::atomic<uint32_t> head_{0};  // blocks published by the feeder
  alignas(64) std::atomic<uint32_t> tail_{0};  // blocks let go by the renderer
  std::atomic<uint32_t> wantGeneration_{0};
  std::atomic<int64_t> wantStart_{0};
  std::atomic<bool> loop_{false};
  std::atomic<uint32_t> endedGeneration_{UINT32_MAX};  // the feeder reached the end of this one

  // Feeder side.
  uint32_t generation_ = 0;
  int64_t feedAt_ = 0;    // ring position of the next frame to decode
  int64_t lapFrame_ = 0;  // where the reader stands within the clip
  bool warned_ = false;

  // Renderer side.
  uint32_t playGeneration_ = 0;
  int64_t playAt_ = 0;
};

}  // namespace engine
