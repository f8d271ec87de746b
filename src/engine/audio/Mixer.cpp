/*
 * Turns main-thread calls into numbered commands, then applies, mixes and publishes on the audio
 * thread. A playback is built on the main thread, travels inside a command, belongs to its channel
 * once applied and returns through the garbage queue to be deleted. Until a channel acknowledges
 * the last number sent, the main thread answers from its shadow; after that it reads the published
 * values. Render and Advance both apply commands first and publish last.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cstring>

#include "engine/audio/ClipReader.h"
#include "engine/audio/ClipStream.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kMaxClipChannels = SoundFile::kMaxChannels;

inline float ToFloat(float s) { return s; }
// Exact: a power-of-two scale gives back the very float the sample was decoded as.
inline float ToFloat(int16_t s) { return static_cast<float>(s) * (1.0f / 32768.0f); }

// Adds onto `dst`, so the caller clears it first. Mono goes to both sides at full gain; of more
// than two channels only the first two are heard.
template <class Sample>
void AddFrames(const Sample* src, int channels, int64_t frames, float* dst, float gain) {
  if (channels == 1) {
    for (int64_t i = 0; i < frames; ++i) {
      const float s = ToFloat(src[i]) * gain;
      dst[i * 2] += s;
      dst[i * 2 + 1] += s;
    }
    return;
  }
  for (int64_t i = 0; i < frames; ++i) {
    dst[i * 2] += ToFloat(src[i * channels]) * gain;
    dst[i * 2 + 1] += ToFloat(src[i * channels + 1]) * gain;
  }
}

}  // namespace

Mixer::Mixer()
    : channelBuf_(kBlockFrames * 2), mixBuf_(kBlockFrames * 2), readBuf_(kBlockFrames * kMaxClipChannels) {}

// Playbacks may sit in channels, the overflow list, unapplied commands or the garbage queue. The
// audio thread's data is touched here without any synchronizing, so rendering must have ended
// before.
Mixer::~Mixer() {
  for (auto& ch : channels_) {
    delete ch.main;
    for (auto* s : ch.shots) delete s;
  }
  for (int i = 0; i < retiredCount_; ++i) delete retired_[i];
  while (auto cmd = commands_.TryPop()) delete cmd->playback;
  CollectGarbage();
}

// ---------------------------------------------------------------- main thread

int Mixer::OpenChannel() {
  for (int i = 0; i < kMaxChannels; ++i) {
    if (shadow_[i].open) continue;
    // The number survives closing and reopening, because the channel's ack does too; restarting at
    // 0 would let CaughtUp match an old acknowledgement.
    const uint32_t seq = shadow_[i].seq;
    shadow_[i] = Shadow{};
    shadow_[i].open = true;
    shadow_[i].seq = seq;
    return i;
  }
  Log::Warning("Audio: every mixer channel is in use");
  return -1;
}

void Mixer::CloseChannel(int channel) {
  if (channel < 0 || channel >= kMaxChannels || !shadow_[channel].open) return;
  Send(Op::Close, channel);
  const uint32_t seq = shadow_[channel].seq;
  shadow_[channel] = Shadow{};
  shadow_[channel].seq = seq;
}

// Seconds become a frame within the clip: 1.5 s is frame 72000, or the clip's end if that comes
// sooner. Null when a streaming clip gives no reader; callers then leave the channel as it was.
Mixer::Playback* Mixer::MakePlayback(std::shared_ptr<const AudioClip> clip, double seconds, float gain) {
  auto* pb = new Playback();
  pb->position = std::clamp<int64_t>(static_cast<int64_t>(seconds * kRate), 0, clip->outputFrames());
  pb->readerAt = pb->position;
  if (clip->streaming()) {
    auto reader = clip->OpenReader(pb->position);
    if (!reader) {  // the clip has said why, once
      delete pb;
      return nullptr;
    }
    pb->stream = std::make_shared<ClipStream>(clip, std::move(reader), pb->position);
    feeder_.Add(pb->stream);
  }
  pb->clip = std::move(clip);
  pb->gain = gain;
  return pb;
}

// Owns `playback` from here on: it is queued, or deleted when the queue is full. A dropped command
// gives its number back, since no ack would come for it.
void Mixer::Send(Op op, int channel, Playback* playback, float value) {
  Shadow& s = shadow_[channel];
  Command cmd{op, static_cast<int16_t>(channel), ++s.seq, playback, value};
  if (commands_.TryPush(cmd)) return;
  // Only reachable when nothing drains the queue (no device rendering): drop, never block.
  --s.seq;
  delete playback;
  if (!warnedFull_) Log::Warning("Audio: mixer command queue is full; commands are dropped");
  warnedFull_ = true;
}

// The acquire pairs with the release in Publish: once the numbers match, position and playing are
// at least as new as that command.
bool Mixer::CaughtUp(int channel) const {
  return channels_[channel].ack.load(std::memory_order_acquire) == shadow_[channel].seq;
}

bool Mixer::Valid(int channel) const { return channel >= 0 && channel < kMaxChannels && shadow_[channel].open; }

void Mixer::Play(int channel, std::shared_ptr<const AudioClip> clip) {
  if (!Valid(channel)) return;
  Shadow& s = shadow_[channel];
  if (!clip) {
    Stop(channel);
    return;
  }
  Playback* pb = MakePlayback(clip, s.startAt, 1.0f);
  if (!pb) return;
  s.time = static_cast<double>(pb->position) / kRate;
  // Used up by this start, so another Play without a SetTime begins at 0.
  s.startAt = 0;
  s.clip = std::move(clip);
  s.playing = true;
  s.paused = false;
  Send(Op::Play, channel, pb);
}

void Mixer::Stop(int channel) {
  if (!Valid(channel)) return;
  Shadow& s = shadow_[channel];
  s.playing = s.paused = false;
  s.time = s.startAt = 0;
  Send(Op::Stop, channel);
}

void Mixer::Pause(int channel) {
  if (!Valid(channel) || !IsPlaying(channel)) return;
  Shadow& s = shadow_[channel];
  // Taken before Send: once the number goes up, Time answers from this very field until the
  // command is applied.
  s.time = Time(channel);
  s.playing = false;
  s.paused = true;
  Send(Op::Pause, channel);
}

void Mixer::Resume(int channel) {
  if (!Valid(channel)) return;
  Shadow& s = shadow_[channel];
  if (!s.paused) return;
  s.time = Time(channel);
  s.paused = false;
  s.playing = true;
  Send(Op::Resume, channel);
}

void Mixer::SetTime(int channel, double seconds) {
  if (!Valid(channel)) return;
  Shadow& s = shadow_[channel];
  // Without a clip the upper bound is the request itself, so only negative times are cut.
  seconds = std::clamp(seconds, 0.0, s.clip ? static_cast<double>(s.clip->length()) : std::max(seconds, 0.0));
  if (!s.clip || !(IsPlaying(channel) || s.paused)) {
    s.startAt = seconds;
    return;
  }
  // A seek replaces the whole playback, so a streaming clip's reader is opened on this thread and
  // the audio thread only swaps pointers.
  Playback* pb = MakePlayback(s.clip, seconds, 1.0f);
  if (!pb) return;
  s.time = static_cast<double>(pb->position) / kRate;
  Send(Op::Seek, channel, pb);
}

void Mixer::SetLoop(int channel, bool loop) {
  if (Valid(channel)) Send(Op::Loop, channel, nullptr, loop ? 1.0f : 0.0f);
}

void Mixer::SetMute(int channel, bool mute) {
  if (Valid(channel)) Send(Op::Mute, channel, nullptr, mute ? 1.0f : 0.0f);
}

void Mixer::SetVolume(int channel, float volume) {
  if (Valid(channel)) Send(Op::Volume, channel, nullptr, std::clamp(volume, 0.0f, 1.0f));
}

void Mixer::SetCutoff(int channel, float hz) {
  if (Valid(channel)) Send(Op::Cutoff, channel, nullptr, std::max(hz, 0.0f));
}

void Mixer::PlayOneShot(int channel, std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!Valid(channel) || !clip) return;
  if (Playback* pb = MakePlayback(std::move(clip), 0.0, std::max(volumeScale, 0.0f)))
    Send(Op::OneShot, channel, pb);
}

// Belongs to no channel, so it goes around Send with number 0; Apply handles it before touching a
// channel, whose `applied` it would otherwise overwrite.
void Mixer::SetPaused(bool paused) {
  Command cmd{Op::GlobalPause, 0, 0, nullptr, paused ? 1.0f : 0.0f};
  if (!commands_.TryPush(cmd)) Log::Warning("Audio: mixer command queue is full; pause dropped");
}

double Mixer::Time(int channel) const {
  if (!Valid(channel)) return 0;
  if (!CaughtUp(channel)) return shadow_[channel].playing || shadow_[channel].paused ? shadow_[channel].time : 0.0;
  return static_cast<double>(channels_[channel].position.load(std::memory_order_relaxed)) / kRate;
}

bool Mixer::IsPlaying(int channel) const {
  if (!Valid(channel)) return false;
  if (!CaughtUp(channel)) return shadow_[channel].playing;
  return channels_[channel].playing.load(std::memory_order_relaxed);
}

void Mixer::CollectGarbage() {
  while (auto pb = garbage_.TryPop()) delete *pb;
}

// ---------------------------------------------------------------- audio thread

void Mixer::Retire(Playback*& playback) {
  if (!playback) return;
  // Nothing is freed on the audio thread; the fixed list takes over while the queue has no room.
  if (!garbage_.TryPush(playback)) {
    if (retiredCount_ < static_cast<int>(retired_.size())) retired_[retiredCount_++] = playback;
    // else: nothing frees it here; with a main thread collecting every frame this cannot fill.
  }
  // Empties the caller's slot in the same step, as a pointer left there would still be mixed after
  // the main thread deletes it.
  playback = nullptr;
}

// Works from the end of the list so that it stays without gaps; an entry leaves only after its
// push has succeeded.
void Mixer::FlushRetired() {
  while (retiredCount_ > 0 && garbage_.TryPush(retired_[retiredCount_ - 1])) --retiredCount_;
}

void Mixer::ApplyCommands() {
  while (auto cmd = commands_.TryPop()) Apply(*cmd);
}

void Mixer::Apply(const Command& cmd) {
  if (cmd.op == Op::GlobalPause) {
    globalPaused_ = cmd.value != 0;
    return;
  }
  Channel& ch = channels_[cmd.channel];
  // Recorded even when the command changes nothing, such as a Resume of a playing channel, since
  // the main thread waits for this number.
  ch.applied = cmd.seq;
  Playback* pb = cmd.playback;
  switch (cmd.op) {
    case Op::Play:
      Retire(ch.main);
      ch.main = pb;
      ch.paused = false;
      break;
    case Op::Seek:
      // The clip may have ended while the seek was under way; the new playback then goes back
      // unheard. `paused` is left alone, so a paused clip stays paused at its new place.
      if (ch.main) {
        Retire(ch.main);
        ch.main = pb;
      } else {
        Retire(pb);
      }
      break;
    case Op::Stop:
    case Op::Close:
      Retire(ch.main);
      for (auto*& s : ch.shots) Retire(s);
      ch.paused = false;
      // The next OpenChannel may hand this channel to another source and sends no settings of its
      // own, so the defaults are restored here.
      if (cmd.op == Op::Close) {
        ch.loop = ch.mute = false;
        ch.volume = 1;
        ch.filter.SetCutoff(LowPassBiquad::kBypassHz, kRate);
      }
      break;
    // Without a main clip the flag stays clear, since it would hold the one-shots too.
    case Op::Pause: ch.paused = ch.main != nullptr; break;
    case Op::Resume: ch.paused = false; break;
    case Op::Loop: ch.loop = cmd.value != 0; break;
    case Op::Mute: ch.mute = cmd.value != 0; break;
    case Op::Volume: ch.volume = cmd.value; break;
    case Op::Cutoff: ch.filter.SetCutoff(cmd.value, kRate); break;
    case Op::OneShot: {
      auto free = std::find(ch.shots.begin(), ch.shots.end(), nullptr);
      // With every slot taken, the shot furthest along gives way: at positions 100, 900 and 400,
      // the one at 900.
      if (free == ch.shots.end())
        free = std::max_element(ch.shots.begin(), ch.shots.end(),
                                [](Playback* a, Playback* b) { return a->position < b->position; });
      Retire(*free);
      *free = pb;
      break;
    }
    case Op::GlobalPause: break;
  }
}

void Mixer::SyncStream(Playback& pb, bool loop) {
  if (!pb.stream) return;
  // Seeks only on a difference, as after an Advance; seeking to where the stream already stands
  // would throw away what it has decoded ahead.
  if (pb.readerAt != pb.position) pb.stream->SeekTo(pb.position);
  pb.readerAt = pb.position;
  pb.stream->SetLoop(loop);
}

bool Mixer::MixPlayback(Playback& pb, bool loop, float* buf, int frames) {
  const AudioClip& clip = *pb.clip;
  const int cc = clip.channels();
  const int64_t total = clip.outputFrames();
  if (total <= 0) return false;
  int done = 0;
  bool rewound = false;
  SyncStream(pb, loop);
  // A looping clip of 100 frames at position 60 fills 256 frames as 40, 100, 100 and 16, and ends
  // at position 16.
  while (done < frames) {
    // A stream's ring runs on through a loop, so it is read up to the end of each lap as well.
    const int64_t got = std::min<int64_t>(frames - done, std::max<int64_t>(total - pb.position, 0));
    if (pb.stream) {
      feederOwed_ |= pb.stream->Read(readBuf_.data(), got);
      AddFrames(readBuf_.data(), cc, got, buf + done * 2, pb.gain);
    } else if (const int16_t* pcm16 = clip.pcm16()) {
      AddFrames(pcm16 + pb.position * cc, cc, got, buf + done * 2, pb.gain);
    } else {
      AddFrames(clip.pcm() + pb.position * cc, cc, got, buf + done * 2, pb.gain);
    }
    pb.position += got;
    done += static_cast<int>(got);
    if (done == frames) break;
    // `got` is 0 on the first pass when the last block ended exactly at the clip's end; a loop
    // then just wraps. Another 0 after a rewind would repeat forever, so it ends the playback.
    if (!loop || (rewound && got == 0)) return false;
    pb.position = 0;
    rewound = true;
  }
  // Matches the two again, so a wrap to 0 is not taken for a seek: the ring has already run on
  // into the next lap.
  pb.readerAt = pb.position;
  return loop || pb.position < total;
}

bool Mixer::AdvancePlayback(Playback& pb, bool loop, int64_t frames) {
  const int64_t total = pb.clip->outputFrames();
  // An empty clip ends even when looping, which also keeps the remainder below from dividing by
  // zero.
  if (total <= 0) return false;
  if (loop) {
    // Takes several laps in one step: 90 + 256 in a clip of 100 frames lands on 46.
    pb.position = (pb.position + frames) % total;
    return true;
  }
  pb.position = std::min(total, pb.position + frames);
  return pb.position < total;
}

// The filter is left as it was: nothing heard it, and its state fades within milliseconds of
// sound coming back.
void Mixer::AdvanceChannel(Channel& ch, int frames) {
  if (ch.paused) return;
  if (ch.main && !AdvancePlayback(*ch.main, ch.loop, frames)) Retire(ch.main);
  for (auto*& s : ch.shots)
    if (s && !AdvancePlayback(*s, false, frames)) Retire(s);
}

bool Mixer::MixChannel(Channel& ch, float* out, int frames) {
  if (ch.paused) return false;
  const bool anyShot = std::any_of(ch.shots.begin(), ch.shots.end(), [](Playback* p) { return p != nullptr; });
  if (!ch.main && !anyShot) return false;
  float* buf = channelBuf_.data();
  std::fill(buf, buf + frames * 2, 0.0f);
  if (ch.main && !MixPlayback(*ch.main, ch.loop, buf, frames)) Retire(ch.main);
  for (auto*& s : ch.shots)
    if (s && !MixPlayback(*s, false, buf, frames)) Retire(s);
  // Silence, mute and zero volume are checked only after mixing, so an unheard source still moves
  // on and ends on time.
  if (ch.filter.silent()) return false;
  if (!ch.filter.bypassed()) ch.filter.Process(buf, frames);
  const float gain = ch.mute ? 0.0f : ch.volume;
  if (gain <= 0.0f) return false;
  for (int i = 0; i < frames * 2; ++i) out[i] += buf[i] * gain;
  return true;
}

void Mixer::MixBlock(float* out, int frames) {
  std::fill(out, out + frames * 2, 0.0f);
  if (globalPaused_) return;
  for (auto& ch : channels_) MixChannel(ch, out, frames);
  // Clamped once, after all channels are summed: 0.9 + 0.6 - 0.7 gives 0.8, where clamping on the
  // way would give 0.3.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::Publish() {
  for (auto& ch : channels_) {
    ch.position.store(ch.main ? ch.main->position : 0, std::memory_order_relaxed);
    ch.playing.store(ch.main && !ch.paused, std::memory_order_relaxed);
    // Stored last; any earlier, the main thread could pair the new number with a position from
    // before the command.
    ch.ack.store(ch.applied, std::memory_order_release);
  }
}

void Mixer::Advance(int frames) {
  ApplyCommands();
  // Commands are applied and acknowledged even with no frames to move or while everything is
  // paused.
  if (!globalPaused_ && frames > 0)
    for (auto& ch : channels_) AdvanceChannel(ch, frames);
  Publish();
  FlushRetired();
}

void Mixer::Render(float* out, int frames) {
  ApplyCommands();
  for (int done = 0; done < frames;) {
    // The work buffers hold one block, so a request for 600 frames is mixed as 256, 256 and 88.
    const int n = std::min(kBlockFrames, frames - done);
    MixBlock(out + done * 2, n);
    done += n;
  }
  Publish();
  FlushRetired();
  // Mixing only raises the flag, so one wake serves all streams of this render.
  if (feederOwed_) feeder_.Wake();
  feederOwed_ = false;
}

void Mixer::Prefetch(int frames) {
  ApplyCommands();
  auto ready = [this, frames] {
    bool all = true;
    for (auto& ch : channels_) {
      if (ch.paused) continue;
      if (ch.main) {
        // Runs for each unpaused stream even when `all` is already false, so the feeder wakes to
        // every seek and loop setting at once.
        SyncStream(*ch.main, ch.loop);
        all = all && (!ch.main->stream || ch.main->stream->Ready(frames));
      }
      for (Playback* s : ch.shots) {
        if (!s) continue;
        SyncStream(*s, false);
        all = all && (!s->stream || s->stream->Ready(frames));
      }
    }
    return all;
  };
  for (;;) {
    // Read before the check, so that a feeder round finishing between the check and the wait still
    // counts as past `seen`.
    const uint32_t seen = feeder_.rounds();
    if (ready()) return;
    feeder_.Wake();
    feeder_.WaitPast(seen);
  }
}

}  // namespace engine
