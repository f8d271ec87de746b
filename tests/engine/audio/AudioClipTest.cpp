// Decoding: WAV and MP3 through libsndfile, the long-clip streaming path, loading failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AudioTestSupport.h"
#include "engine/audio/AudioLoader.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

using namespace audiotest;
using engine::AudioClip;

namespace {

// The second tone swells from nothing and drops back every 7919 samples, so the sound does not
// simply repeat with the tones. A clip played from a slightly wrong position then gives different
// samples. The peak stays below 0.3 + 0.2 = 0.5, clear of clipping.
std::vector<float> Melody(double seconds, int channels, int rate) {
  std::vector<float> out = Sine(440, seconds, 0.3f, channels, rate);
  const auto second = Sine(660, seconds, 0.2f, channels, rate);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] += second[i] * static_cast<float>(i % 7919) / 7919.0f;
  return out;
}

// Each call builds its own mixer, so two clips can be compared without one leaving state behind
// for the other. The seek comes after Play, which exercises a jump in a clip that is already
// playing.
std::vector<float> PlayThrough(const std::shared_ptr<AudioClip>& clip, double fromSeconds, double seconds) {
  Rig rig;
  const int ch = rig.mixer.OpenChannel();
  rig.mixer.Play(ch, clip);
  if (fromSeconds > 0) rig.mixer.SetTime(ch, fromSeconds);
  return rig.Render(seconds);
}

// The process id keeps test programs running at the same time from sharing a file. The stream is a
// temporary and closes at the end of its statement, so the bytes are written out before the path
// is returned. The caller removes the file.
std::filesystem::path TempFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  const auto path = std::filesystem::temp_directory_path() / ("engine_audio_" + std::to_string(::getpid()) + "_" + name);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace

TEST(AudioClipDecode, Mp3StemDecodesToItsLength) {
  struct Case {
    double seconds;
    int channels;
    bool streaming;
  } cases[] = {{2.0, 1, false}, {12.5, 2, true}};
  // The two lengths fall on either side of the streaming limit: 2 s is decoded whole, 12.5 s is
  // streamed.
  for (const Case& c : cases) {
    auto bytes = Encode(Melody(c.seconds, c.channels, kRate), c.channels, kRate, kMp3);
    ASSERT_FALSE(bytes.empty());
    auto clip = AudioClip::FromMemory(bytes, "stem.mp3");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->streaming(), c.streaming);
    EXPECT_EQ(clip->channels(), c.channels);
    // samples() counts per channel, so 2 s at 48 kHz is 96000 and the stereo clip gives 600000,
    // not twice that. The match is exact, so padding added by the MP3 encoder must not be counted.
    EXPECT_EQ(clip->samples(), static_cast<int64_t>(c.seconds * kRate));
    EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.seconds));
    // Played to the end, it stops exactly at its length.
    Rig rig;
    const int ch = rig.mixer.OpenChannel();
    rig.mixer.Play(ch, clip);
    // Stops 0.05 s short of the end, where the clip must still play. The next 0.1 s crosses the
    // end.
    rig.Render(c.seconds - 0.05);
    EXPECT_TRUE(rig.mixer.IsPlaying(ch));
    rig.Render(0.1);
    EXPECT_FALSE(rig.mixer.IsPlaying(ch));
  }
}

TEST(AudioClipDecode, StreamingClipSoundsLikeTheDecodedClip) {
  struct Case {
    const char* name;
    int rate;
    int format;
    // Zero where the file already has the mixer's rate and needs no resampling. The 44.1 kHz case
    // leaves room for rounding.
    float tolerance;
  } cases[] = {
      {"48 kHz float WAV", kRate, kWav, 0.0f},
      {"44.1 kHz float WAV", 44100, kWav, 1e-4f},
      {"48 kHz MP3", kRate, kMp3, 1e-6f},
  };
  for (const Case& c : cases) {
    const double seconds = 11.0;
    auto bytes = Encode(Melody(seconds, 2, c.rate), 2, c.rate, c.format);
    auto streamed = AudioClip::FromMemory(bytes, c.name);
    ASSERT_TRUE(streamed && streamed->streaming()) << c.name;
    // The reference: the same file decoded whole by libsndfile, then resampled like a short clip.
    std::string error;
    auto file = engine::SoundFile::Open(bytes.data(), bytes.size(), error);
    std::vector<float> pcm(static_cast<std::size_t>(file->frames() * 2));
    file->Read(pcm.data(), file->frames());
    // FromSamples keeps the clip decoded even at 11 s, which makes it usable as the reference.
    auto decoded = AudioClip::FromSamples(pcm, 2, c.rate, c.name);
    ASSERT_FALSE(decoded->streaming());
    EXPECT_EQ(streamed->outputFrames(), decoded->outputFrames()) << c.name;
    // 0 checks plain playback, and 7.3 checks that a seek lands on the same frame in both clips.
    for (double from : {0.0, 7.3}) {
      const auto a = PlayThrough(streamed, from, 1.0), b = PlayThrough(decoded, from, 1.0);
      float worst = 0;
      for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::fabs(a[i] - b[i]));
      EXPECT_LE(worst, c.tolerance) << c.name << " from " << from << " s";
      // Two silent outputs would also agree, so the sound itself has to be there.
      EXPECT_GT(Rms(a), 0.1) << c.name;
    }
  }
}

TEST(AudioClipDecode, StreamingLoopStartsOver) {
  auto bytes = Encode(std::vector<float>(static_cast<std::size_t>(10.5 * kRate), 0.25f), 1, kRate, kWav);
  auto clip = AudioClip::FromMemory(bytes, "long.wav");
  ASSERT_TRUE(clip && clip->streaming());
  Rig rig;
  const int ch = rig.mixer.OpenChannel();
  rig.mixer.SetLoop(ch, true);
  rig.mixer.Play(ch, clip);
  // From 10.4 s, a render of 0.2 s plays the last 0.1 s of the 10.5 s clip and then 0.1 s from its
  // start, so the time ends near 0.1.
  rig.mixer.SetTime(ch, 10.4);
  const auto out = rig.Render(0.2);
  // The output is interleaved stereo, so size - 2 is the left sample of the last frame, well after
  // the loop point.
  EXPECT_FLOAT_EQ(out[out.size() - 2], 0.25f);
  EXPECT_NEAR(rig.mixer.Time(ch), 0.1, 1e-3);
}

TEST(AudioClipLoad, FailuresGiveNothingAndOneLogLine) {
  const auto garbage = TempFile("garbage.mp3", std::vector<uint8_t>(3000, 0x5a));
  const auto missing = std::filesystem::temp_directory_path() / "engine_audio_no_such_file.wav";
  for (const auto& path : {garbage, missing}) {
    // A fresh capture for each path, so each failure is held to exactly one line.
    engine::LogCapture log;
    EXPECT_EQ(AudioClip::Load(path), nullptr) << path;
    EXPECT_EQ(log.Lines().size(), 1u) << path;
    EXPECT_TRUE(log.Contains(path.string())) << path;
  }
  std::filesystem::remove(garbage);
}

TEST(AudioClipLoad, WavFileLoadsByPath) {
  const auto path = TempFile("ok.wav", Encode(Sine(500, 0.5, 0.5f, 2), 2, kRate, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
  auto clip = AudioClip::Load(path);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->samples(), kRate / 2);
  EXPECT_FALSE(clip->streaming());
  std::filesystem::remove(path);
}

TEST(AudioLoaderTest, AddressesTurnIntoClips) {
  const auto bytes = Encode(Sine(500, 0.5, 0.5f), 1, kRate, kMp3);
  const auto path = TempFile("stem1.mp3", bytes);
  engine::AudioLoader loader;
  std::string fetched;
  loader.SetHttpFetcher([&](const std::string& url, engine::AudioLoader::Done done) {
    fetched = url;
    if (url.ends_with("404.mp3")) {
      // A failed fetch is told by the error text, which has to reach the request's error().
      done({}, "HTTP 404");
    } else {
      done(bytes, "");
    }
  });
  struct Case {
    std::string url;
    bool ok;
  } cases[] = {
      {"file://" + path.string(), true},
      {"file:///" + path.string(), true},  // the data folder path appended to "file:///"
      {"file:///no/such/stem.mp3", false},
      {"http://127.0.0.1:1/song1.mp3", true},
      {"https://127.0.0.1:1/404.mp3", false},
      {"ftp://127.0.0.1/song1.mp3", false},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    auto request = loader.Load(c.url);
    ASSERT_TRUE(request->isDone()) << c.url;
    EXPECT_EQ(request->clip() != nullptr, c.ok) << c.url;
    EXPECT_EQ(request->error().empty(), c.ok) << c.url << ": " << request->error();
    if (c.ok) {
      EXPECT_NEAR(request->clip()->length(), 0.5f, 1e-4f) << c.url;
    }
  }
  // The ftp address comes later in the table and would have replaced this value if it had been
  // passed to the fetcher.
  EXPECT_EQ(fetched, "https://127.0.0.1:1/404.mp3");
  std::filesystem::remove(path);
}
