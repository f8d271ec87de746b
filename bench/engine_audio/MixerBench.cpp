// Mixer throughput: the music of a mini-game (eight filtered stems, four of them decoded from
// MP3 while they play) plus eight overlapping one-shots, reported as seconds of audio mixed per
// second of CPU (the process's, so the stream feeder's decoding counts); and MP3 decoding alone.
#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundFile.h"

namespace {

// Tone synthesises mono test signals, EncodeMp3 turns one into MP3 bytes by way of a temporary
// file, and StemBytes keeps that result for both benchmarks. The mixing benchmark opens its
// channels once, outside the timed loop, then repeats prefetch, render and collect in blocks of
// 1024 frames. Both benchmarks add up frames and divide by kRate to get seconds of audio.
constexpr int kRate = engine::Mixer::kRate;

// The second partial sits slightly off the octave, and the peak stays within 0.1 * 1.3 = 0.13, so
// eight such stems sum to at most 1.04 before filtering.
std::vector<float> Tone(double hz, double seconds) {
  std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = 0.1f * static_cast<float>(std::sin(2 * 3.14159265 * hz * i / kRate) + 0.3 * std::sin(2 * 3.14159265 * hz * 2.01 * i / kRate));
  return out;
}

std::vector<uint8_t> EncodeMp3(const std::vector<float>& mono) {
  char path[] = "/tmp/engine_audio_bench_XXXXXX";
  const int fd = mkstemp(path);
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  SNDFILE* f = sf_open_fd(fd, SFM_WRITE, &info, 1);
  sf_writef_float(f, mono.data(), static_cast<sf_count_t>(mono.size()));
  // Must come before the read below, since closing completes the file. It also closes fd, because
  // sf_open_fd was given 1 as its last argument.
  sf_close(f);
  FILE* in = std::fopen(path, "rb");
  std::vector<uint8_t> bytes;
  // c is an int so that a 0xFF byte stays distinct from EOF.
  for (int c; (c = std::fgetc(in)) != EOF;) bytes.push_back(static_cast<uint8_t>(c));
  std::fclose(in);
  std::remove(path);
  return bytes;
}

const std::vector<uint8_t>& StemBytes() {
  // Encoded on the first call only; both callers make that call before their timed loop.
  static const std::vector<uint8_t> bytes = EncodeMp3(Tone(220, 30));
  return bytes;
}

void BM_MixStemsAndOneShots(benchmark::State& state) {
  engine::Mixer mixer;
  const bool streamed = state.range(0) != 0;
  auto streamedStem = engine::AudioClip::FromMemory(StemBytes(), "stem.mp3");
  std::vector<int> stems;
  for (int i = 0; i < 8; ++i) {
    const int ch = mixer.OpenChannel();
    mixer.SetLoop(ch, true);
    mixer.SetCutoff(ch, 500.0f + 500.0f * i);
    // With argument 1, channels 0 to 3 share one MP3 clip while the rest get their own tone, e.g.
    // 550 Hz for i = 4.
    auto clip = streamed && i < 4 ? streamedStem
                                  : engine::AudioClip::FromSamples(Tone(110 * (i + 1), 8), 1, kRate, "stem");
    mixer.Play(ch, clip);
    stems.push_back(ch);
  }
  const int sfx = mixer.OpenChannel();
  auto shot = engine::AudioClip::FromSamples(Tone(880, 0.5), 1, kRate, "shot");
  std::vector<float> out(1024 * 2);
  int64_t frames = 0;
  int blocks = 0;
  for (auto _ : state) {
    if (blocks++ % 8 == 0)
      for (int i = 0; i < 8; ++i) mixer.PlayOneShot(sfx, shot, 0.5f);
    mixer.Prefetch(1024);  // faster than real time, the feeder must be waited for
    mixer.Render(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
    frames += 1024;
    mixer.CollectGarbage();
  }
  state.counters["audio_s_per_cpu_s"] =
      benchmark::Counter(static_cast<double>(frames) / kRate, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixStemsAndOneShots)->Arg(0)->Arg(1)->ArgNames({"mp3"})->MeasureProcessCPUTime()->UseRealTime();

void BM_DecodeMp3(benchmark::State& state) {
  const auto& bytes = StemBytes();
  std::vector<float> buf(4096);
  int64_t frames = 0;
  for (auto _ : state) {
    std::string error;
    auto file = engine::SoundFile::Open(bytes.data(), bytes.size(), error);
    // Reads until nothing more comes, so each iteration decodes the whole stem. 4096 floats hold
    // 4096 frames only because the stem is mono.
    for (int64_t got; (got = file->Read(buf.data(), 4096)) > 0;) frames += got;
  }
  state.counters["audio_s_per_cpu_s"] =
      benchmark::Counter(static_cast<double>(frames) / kRate, benchmark::Counter::kIsRate);
  // Counts compressed MP3 bytes, not decoded samples.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeMp3)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
