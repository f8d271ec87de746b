/*
 * Makes test sounds from formulas, encodes them to audio files held in memory, and measures what a
 * mixer renders. A typical path is Sine to Encode to a clip loaded from the bytes, then Rig to
 * render it and Rms to judge the level. Rendered output is interleaved stereo, which Rms relies
 * on, while the generators and Encode take their own channel count.
 */
#pragma once
// Small helpers the audio tests share: synthetic clips, encoded files in memory, levels.
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioDevice.h"

namespace audiotest {

constexpr int kRate = engine::Mixer::kRate;

inline std::vector<float> Sine(double hz, double seconds, float amplitude, int channels = 1, int rate = kRate) {
  const auto frames = static_cast<std::size_t>(seconds * rate);
  std::vector<float> out(frames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      out[i * channels + c] = amplitude * static_cast<float>(std::sin(2 * 3.14159265358979 * hz * i / rate));
  return out;
}

// A mono clip of one steady level, so volumes and sums can be read from a single output sample.
inline std::shared_ptr<engine::AudioClip> Constant(float value, double seconds, const char* name = "dc") {
  return engine::AudioClip::FromSamples(std::vector<float>(static_cast<std::size_t>(seconds * kRate), value), 1,
                                        kRate, name);
}

// Encodes interleaved frames into an in-memory file of the given libsndfile format.
inline std::vector<uint8_t> Encode(const std::vector<float>& frames, int channels, int rate, int format) {
  // Stands in for a file on disk. The callbacks below capture nothing and reach it through the
  // user pointer, so it has to outlive the open handle.
  struct Sink {
    std::vector<uint8_t> bytes;
    sf_count_t pos = 0;
  } sink;
  SF_VIRTUAL_IO io{};
  io.get_filelen = [](void* u) -> sf_count_t { return static_cast<sf_count_t>(static_cast<Sink*>(u)->bytes.size()); };
  io.seek = [](sf_count_t off, int whence, void* u) -> sf_count_t {
    auto* s = static_cast<Sink*>(u);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? s->pos : static_cast<sf_count_t>(s->bytes.size());
    return s->pos = base + off;
  };
  io.read = [](void* p, sf_count_t n, void* u) -> sf_count_t {
    auto* s = static_cast<Sink*>(u);
    const sf_count_t avail = std::max<sf_count_t>(0, static_cast<sf_count_t>(s->bytes.size()) - s->pos);
    n = std::min(n, avail);
    std::copy_n(s->bytes.data() + s->pos, n, static_cast<uint8_t*>(p));
    s->pos += n;
    return n;
  };
  io.write = [](const void* p, sf_count_t n, void* u) -> sf_count_t {
    auto* s = static_cast<Sink*>(u);
    // Grows only when the write passes the end. With 100 bytes held, going back to 0 and writing
    // 44 replaces those and keeps the size at 100, as rewriting a header needs.
    if (s->bytes.size() < static_cast<std::size_t>(s->pos + n)) s->bytes.resize(static_cast<std::size_t>(s->pos + n));
    std::copy_n(static_cast<const uint8_t*>(p), n, s->bytes.data() + s->pos);
    s->pos += n;
    return n;
  };
  io.tell = [](void* u) -> sf_count_t { return static_cast<Sink*>(u)->pos; };
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* f = sf_open_virtual(&io, SFM_WRITE, &info, &sink);
  // An empty result means libsndfile would not open this format for writing.
  if (!f) return {};
  sf_writef_float(f, frames.data(), static_cast<sf_count_t>(frames.size() / channels));
  // Closing writes out what the encoder still holds, so the bytes are complete only after this.
  sf_close(f);
  return sink.bytes;
}

constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_FLOAT;

// Root mean square of the left channel of interleaved stereo, skipping `skipFrames`.
inline double Rms(const std::vector<float>& stereo, std::size_t skipFrames = 0) {
  double sum = 0;
  std::size_t n = 0;
  for (std::size_t i = skipFrames * 2; i < stereo.size(); i += 2, ++n) sum += stereo[i] * stereo[i];
  // With nothing left after the skip, the level is 0 instead of a division by zero.
  return n ? std::sqrt(sum / n) : 0.0;
}

// The floor keeps log10 away from zero, so silence reads as -240 dB. A ratio of 10 gives 20 dB.
inline double Db(double ratio) { return 20.0 * std::log10(std::max(ratio, 1e-12)); }

// A mixer with a null device that renders only when asked.
struct Rig {
  // Declared before the device so that it is destroyed after it, since the device is started on
  // this mixer.
  engine::Mixer mixer;
  engine::NullAudioDevice device{false};
  Rig() { device.Start(mixer); }
  std::vector<float> Render(double seconds) {
    auto out = device.RenderOffline(static_cast<int64_t>(seconds * kRate));
    mixer.CollectGarbage();
    return out;
  }
};

}  // namespace audiotest
