#pragma once
// The mixer: 48 kHz stereo float. The main thread owns channels (one per audio source) and sends
// commands through a lock-free queue; the audio thread applies them at the start of each block,
// mixes, and hands finished playbacks back through a second queue so that freeing (a clip, a
// decoder) happens on the main thread. Render takes no lock, allocates nothing and reads no
// file: long clips are decoded ahead by the stream feeder's thread (see ClipStream).
//
// Levels: voices sum linearly, each source scaled by its volume (0..1) and the one-shot scale;
// the final mix is hard-clamped to [-1, 1]. A clamp rather than a limiter keeps the output
// exactly the sum whenever the sum fits, which is the common case at the game's levels.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/LowPassBiquad.h"
#include "engine/audio/SpscQueue.h"
#include "engine/audio/StreamFeeder.h"

namespace engine {

class ClipStream;

class Mixer {
 public:
  static constexpr int kRate = AudioClip::kOutputRate;
  static constexpr int kMaxChannels = 128;
  static constexpr int kShotsPerChannel = 8;  // overlapping one-shots; the oldest gives way
  static constexpr int kBlockFrames = 256;

  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // ---- main thread ----
  int OpenChannel();  // -1 when every channel is taken
  void CloseChannel(int channel);

  // Starts `clip` from the time set last (0 after Stop), replacing what the channel played.
  void Play(int channel, std::shared_ptr<const AudioClip> clip);
  void Stop(int channel);  // also ends its one-shots; time returns to 0
  void Pause(int channel);
  void Resume(int channel);
  void SetTime(int channel, double seconds);
  void SetLoop(int channel, bool loop);
  void SetMute(int channel, bool mute);
  void SetVolume(int channel, float volume);
  void SetCutoff(int channel, float hz);
  void PlayOneShot(int channel, std::shared_ptr<const AudioClip> clip, float volumeScale);
  void SetPaused(bool paused);  // everything holds its position and falls silent

  double Time(int channel) const;
  bool IsPlaying(int channel) const;  // false while paused

  // Frees what the audio thread has let go of. Call once a frame.
  void CollectGarbage();

  // ---- audio thread ----
  void Render(float* out, int frames);
  // What Render does to every position, ending and loop when nobody listens, without the
  // samples: for an output that would discard them.
  void Advance(int frames);
  // For an output that renders on its caller's thread faster than real time (offline, a
  // benchmark): waits until every streaming clip has its next `frames` decoded, so the next
  // Render of that many frames plays exactly what a sound card would have heard. Blocks; never
  // from a sound card's callback.
  void Prefetch(int frames);

 private:
  struct Playback {
    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<ClipStream> stream;
    int64_t position = 0;  // output frames
    int64_t readerAt = 0;  // where `stream` stands; behind `position` after an Advance
    float gain = 1;
  };
  enum class Op : uint8_t { Play, Stop, Pause, Resume, Seek, Loop, Mute, Volume, Cutoff, OneShot, Close, GlobalPause };
  struct Command {
    Op op = Op::Stop;
    int16_t channel = 0;
    uint32_t seq = 0;
    Playback* playback = nullptr;
    float value = 0;
  };
  // What the main thread last asked for, used until the audio thread has caught up.
  struct Shadow {
    bool open = false;
    std::shared_ptr<const AudioClip> clip;
    bool playing = false;
    bool paused = false;
    double time = 0;     // position when last commanded
    double startAt = 0;  // where the next Play starts
    uint32_t seq = 0;
  };
  struct Channel {
    Playback* main = nullptr;
    std::array<Playback*, kShotsPerChannel> shots{};
    bool paused = false;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    LowPassBiquad filter;
    uint32_t applied = 0;
    std::atomic<int64_t> position{0};
    std::atomic<bool> playing{false};
    std::atomic<uint32_t> ack{0};
  };

  Playback* MakePlayback(std::shared_ptr<const AudioClip> clip, double seconds, float gain);
  void Send(Op op, int channel, Playback* playback = nullptr, float value = 0);
  bool CaughtUp(int channel) const;
  bool Valid(int channel) const;

  void ApplyCommands();
  void Apply(const Command& cmd);
  void Retire(Playback*& playback);
  void FlushRetired();
  void MixBlock(float* out, int frames);
  bool MixChannel(Channel& ch, float* buf, int frames);
  // Adds `frames` of the playback into `buf`; false once a non-looping playback has ended.
  bool MixPlayback(Playback& pb, bool loop, float* buf, int frames);
  // Points a streaming playback's ring at its position and loop.
  static void SyncStream(Playback& pb, bool loop);
  // Moves the playback on by `frames` as MixPlayback would; false once it has ended.
  static bool AdvancePlayback(Playback& pb, bool loop, int64_t frames);
  void AdvanceChannel(Channel& ch, int frames);
  void Publish();

  StreamFeeder feeder_;  // first: it outlives every playback's stream
  bool feederOwed_ = false;  // a stream let go of a block or ran dry during this render
  std::array<Shadow, kMaxChannels> shadow_;
  std::array<Channel, kMaxChannels> channels_;
  bool globalPaused_ = false;
  SpscQueue<Command, 4096> commands_;
  SpscQueue<Playback*, 4096> garbage_;
  std::array<Playback*, 64> retired_{};  // waiting for room in the garbage queue
  int retiredCount_ = 0;
  std::vector<float> channelBuf_;
  std::vector<float> mixBuf_;
  std::vector<float> readBuf_;
  bool warnedFull_ = false;
};

}  // namespace engine
