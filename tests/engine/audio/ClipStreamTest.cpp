// Long clips loaded from files play from a window decoded ahead by the feeder: what is heard must
// be what the clip decoded whole would have played, and a file that goes away or is cut short
// under a playing clip gives one warning and silence.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "AudioTestSupport.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

using namespace audiotest;
using engine::AudioClip;
namespace fs = std::filesystem;

namespace {

constexpr double kSeconds = 12.0;

struct StemFile {
  fs::path path;
  StemFile(const std::string& name, const std::vector<uint8_t>& bytes)
      : path(fs::temp_directory_path() / ("engine_stream_" + std::to_string(::getpid()) + "_" + name)) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  ~StemFile() { fs::remove(path); }
};

std::vector<float> Music(int channels, int rate) {
  std::vector<float> out = Sine(440, kSeconds, 0.3f, channels, rate);
  const auto overtone = Sine(1234.5, kSeconds, 0.2f, channels, rate);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] += overtone[i] * static_cast<float>(i % 5003) / 5003.0f;
  return out;
}

// The same file decoded whole, as a short clip would be.
std::shared_ptr<AudioClip> DecodedWhole(const fs::path& path) {
  std::string error;
  auto file = engine::SoundFile::Open(path, error);
  std::vector<float> pcm(static_cast<std::size_t>(file->frames() * file->channels()));
  pcm.resize(static_cast<std::size_t>(file->Read(pcm.data(), file->frames()) * file->channels()));
  return AudioClip::FromSamples(std::move(pcm), file->channels(), file->rate(), "whole");
}

float WorstDifference(const std::vector<float>& a, const std::vector<float>& b) {
  EXPECT_EQ(a.size(), b.size());
  float worst = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) worst = std::max(worst, std::fabs(a[i] - b[i]));
  return worst;
}

}  // namespace

TEST(ClipStream, PlaysWhatTheWholeClipPlaysAcrossWindowsSeeksLoopsAndRestarts) {
  using Clip = std::shared_ptr<AudioClip>;
  using Script = std::function<std::vector<float>(Rig&, int, const Clip&)>;
  auto then = [](std::vector<float> heard, const std::vector<float>& more) {
    heard.insert(heard.end(), more.begin(), more.end());
    return heard;
  };
  struct Case {
    const char* name;
    Script script;
  } cases[] = {
      {"from the start, many windows long", [](Rig& rig, int, const Clip&) { return rig.Render(2.5); }},
      {"after a seek forward and back",
       [&](Rig& rig, int ch, const Clip&) {
         auto heard = rig.Render(0.3);
         rig.mixer.SetTime(ch, 8.1);
         heard = then(heard, rig.Render(1.2));
         rig.mixer.SetTime(ch, 0.7);
         return then(heard, rig.Render(0.9));
       }},
      {"looping through its end, twice over",
       [&](Rig& rig, int ch, const Clip&) {
         rig.mixer.SetLoop(ch, true);
         rig.mixer.SetTime(ch, kSeconds - 0.4);
         auto heard = rig.Render(0.9);
         rig.mixer.SetTime(ch, kSeconds - 0.2);
         return then(heard, rig.Render(kSeconds + 0.5));
       }},
      {"stopped and played again",
       [&](Rig& rig, int ch, const Clip& clip) {
         auto heard = rig.Render(1.1);
         rig.mixer.Stop(ch);
         rig.mixer.Play(ch, clip);
         return then(heard, rig.Render(1.0));
       }},
  };
  struct Format {
    const char* name;
    int channels;
    int rate;
    int format;
    float tolerance;  // resampling while streaming steps through the source as a sum, not a product
  } formats[] = {{"stereo 48 kHz MP3", 2, kRate, kMp3, 1e-6f}, {"mono 44.1 kHz WAV", 1, 44100, kWav, 1e-4f}};
  for (const Format& f : formats) {
    const StemFile file(std::string("music") + (f.format == kMp3 ? ".mp3" : ".wav"),
                        Encode(Music(f.channels, f.rate), f.channels, f.rate, f.format));
    auto streamed = AudioClip::Load(file.path);
    ASSERT_TRUE(streamed && streamed->streaming()) << f.name;
    EXPECT_EQ(streamed->memoryBytes(), 0u) << f.name << ": a clip read from a file keeps only its path";
    auto whole = DecodedWhole(file.path);
    ASSERT_EQ(streamed->outputFrames(), whole->outputFrames()) << f.name;
    for (const Case& c : cases) {
      std::vector<float> heard[2];
      for (int k = 0; k < 2; ++k) {
        Rig rig;
        const int ch = rig.mixer.OpenChannel();
        const Clip& clip = k == 0 ? streamed : whole;
        rig.mixer.Play(ch, clip);
        heard[k] = c.script(rig, ch, clip);
      }
      EXPECT_LE(WorstDifference(heard[0], heard[1]), f.tolerance) << f.name << ", " << c.name;
      EXPECT_GT(Rms(heard[0]), 0.1) << f.name << ", " << c.name;
    }
  }
}

// A sound card does not wait: the first buffer after Play must already hold the clip, and later
// ones whatever the feeder has decoded by then (silence at worst, never a stall).
TEST(ClipStream, FirstBufferAfterPlayHoldsTheClipWithoutWaiting) {
  const StemFile file("first.mp3", Encode(Music(2, kRate), 2, kRate, kMp3));
  auto streamed = AudioClip::Load(file.path);
  auto whole = DecodedWhole(file.path);
  std::vector<float> heard[2];
  for (int k = 0; k < 2; ++k) {
    engine::Mixer mixer;
    const int ch = mixer.OpenChannel();
    mixer.SetTime(ch, 3.0);
    mixer.Play(ch, k == 0 ? streamed : whole);
    heard[k].resize(1024 * 2);
    mixer.Render(heard[k].data(), 1024);
  }
  EXPECT_LE(WorstDifference(heard[0], heard[1]), 1e-6f);
  EXPECT_GT(Rms(heard[0]), 0.1);
}

TEST(ClipStream, AFileGoneOrCutShortGivesOneWarningAndSilence) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    bool playsOnFromTheOpenFile;  // a removed file stays readable while it is open
    bool replayStartsAsBefore;    // what is left of a cut file still plays from its start
  } cases[] = {
      {"removed", [](const fs::path& p) { fs::remove(p); }, true, false},
      {"cut to a fifth", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 5); }, false, true},
      {"emptied", [](const fs::path& p) { fs::resize_file(p, 0); }, false, false},
  };
  for (const Case& c : cases) {
    const StemFile file("spoilt.mp3", Encode(Music(1, kRate), 1, kRate, kMp3));
    auto clip = AudioClip::Load(file.path);
    ASSERT_TRUE(clip && clip->streaming()) << c.name;
    engine::LogCapture log;
    Rig rig;
    const int ch = rig.mixer.OpenChannel();
    rig.mixer.Play(ch, clip);
    EXPECT_GT(Rms(rig.Render(0.5)), 0.1) << c.name;
    c.spoil(file.path);
    const auto after = rig.Render(4.0);
    // What was decoded ahead still plays; past it, the file decides.
    EXPECT_GT(Rms(std::vector<float>(after.begin(), after.begin() + kRate / 4)), 0.1) << c.name;
    const double tail = Rms(std::vector<float>(after.end() - kRate, after.end()));
    EXPECT_EQ(tail > 0.1, c.playsOnFromTheOpenFile) << c.name;
    EXPECT_TRUE(rig.mixer.IsPlaying(ch)) << c.name << ": time runs on through the silence";
    // Played again, and again, through to where the file now ends: still only the one warning.
    for (int replay = 0; replay < 2; ++replay) {
      rig.mixer.Stop(ch);
      rig.mixer.Play(ch, clip);
      EXPECT_EQ(Rms(rig.Render(0.5)) > 0.1, c.replayStartsAsBefore) << c.name;
      rig.Render(3.0);
      EXPECT_LT(Rms(rig.Render(0.5)), 1e-6) << c.name;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, clip->name()), 1) << c.name;
    EXPECT_EQ(log.Lines().size(), 1u) << c.name;
  }
}

TEST(ClipStream, AClipLoadedByARelativePathPlaysFromAnotherWorkingFolder) {
  const StemFile file("relative.mp3", Encode(Music(1, kRate), 1, kRate, kMp3));
  const fs::path before = fs::current_path();
  fs::current_path(file.path.parent_path());
  auto clip = AudioClip::Load(file.path.filename());
  fs::current_path("/");
  Rig rig;
  rig.mixer.Play(rig.mixer.OpenChannel(), clip);
  const double rms = Rms(rig.Render(0.5));
  fs::current_path(before);
  ASSERT_TRUE(clip && clip->streaming());
  EXPECT_GT(rms, 0.1);
}
