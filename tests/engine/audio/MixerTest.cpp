// What the mixer makes audible, measured on offline renders.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"

using namespace audiotest;
using engine::AudioClip;

namespace {

struct ToneAtCutoff {
  double toneHz;
  float cutoffHz;
};

double RenderToneRms(Rig& rig, const ToneAtCutoff& c) {
  const int ch = rig.mixer.OpenChannel();
  rig.mixer.SetCutoff(ch, c.cutoffHz);
  rig.mixer.Play(ch, AudioClip::FromSamples(Sine(c.toneHz, 1.0, 0.5f), 1, kRate, "tone"));
  const double rms = Rms(rig.Render(0.5), kRate / 10);  // past the filter's settling
  rig.mixer.CloseChannel(ch);
  return rms;
}

}  // namespace

TEST(MixerFilter, MuffledLayerIsFarBelowOpenLayer) {
  Rig rig;
  const double open = RenderToneRms(rig, {6000, 4000});
  const double muffled = RenderToneRms(rig, {6000, 100});
  EXPECT_GT(open, 0.05);
  EXPECT_GE(Db(open / muffled), 30.0);
}

TEST(MixerFilter, PassbandAndStopbandLevels) {
  const double dry = 0.5 / std::sqrt(2.0);
  struct Case {
    ToneAtCutoff tone;
    double minDb, maxDb;  // level relative to the unfiltered tone
  } cases[] = {
      {{200, 4000}, -0.5, 0.5},      // open: the body of a song layer passes untouched
      {{6000, 22000}, -0.01, 0.01},  // at and above the bypass the source is left alone
      {{1000, 100}, -200, -35},      // muffled
      {{100, 100}, -1, 1},           // resonance 1: unity gain at the cutoff itself
  };
  for (const Case& c : cases) {
    Rig rig;
    const double db = Db(RenderToneRms(rig, c.tone) / dry);
    EXPECT_GE(db, c.minDb) << c.tone.toneHz << " Hz at cutoff " << c.tone.cutoffHz;
    EXPECT_LE(db, c.maxDb) << c.tone.toneHz << " Hz at cutoff " << c.tone.cutoffHz;
  }
}

TEST(MixerFilter, ZeroCutoffIsSilentAndTimeStillRuns) {
  Rig rig;
  const int ch = rig.mixer.OpenChannel();
  rig.mixer.SetCutoff(ch, 0);
  rig.mixer.Play(ch, AudioClip::FromSamples(Sine(300, 1.0, 0.8f), 1, kRate, "tone"));
  for (float s : rig.Render(0.25)) ASSERT_EQ(s, 0.0f);
  EXPECT_NEAR(rig.mixer.Time(ch), 0.25, 1e-6);
  EXPECT_TRUE(rig.mixer.IsPlaying(ch));
}

TEST(MixerLevels, SourcesSumAndTheMixIsClamped) {
  struct Case {
    float a, b, volumeB, expected;
  } cases[] = {
      {0.3f, 0.4f, 1.0f, 0.7f},
      {0.6f, 0.7f, 1.0f, 1.0f},
      {-0.8f, -0.5f, 1.0f, -1.0f},
      {0.6f, 0.7f, 0.5f, 0.95f},
      {0.5f, 0.5f, 0.0f, 0.5f},
  };
  for (const Case& c : cases) {
    Rig rig;
    const int a = rig.mixer.OpenChannel(), b = rig.mixer.OpenChannel();
    rig.mixer.SetVolume(b, c.volumeB);
    rig.mixer.Play(a, Constant(c.a, 0.5));
    rig.mixer.Play(b, Constant(c.b, 0.5));
    const auto out = rig.Render(0.1);
    EXPECT_FLOAT_EQ(out[0], c.expected) << c.a << " + " << c.b << " x " << c.volumeB;
    EXPECT_FLOAT_EQ(out[out.size() - 1], c.expected);
  }
}

TEST(MixerLevels, MuteSilencesWithoutStopping) {
  Rig rig;
  const int ch = rig.mixer.OpenChannel();
  rig.mixer.SetMute(ch, true);
  rig.mixer.Play(ch, Constant(0.5f, 1.0));
  EXPECT_EQ(Rms(rig.Render(0.2)), 0.0);
  rig.mixer.SetMute(ch, false);
  const auto out = rig.Render(0.1);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_NEAR(rig.mixer.Time(ch), 0.3, 1e-6);
}

TEST(MixerTransport, PauseAndResumeKeepThePosition) {
  Rig rig;
  const int ch = rig.mixer.OpenChannel();
  // A ramp, so the sample heard tells the position.
  std::vector<float> ramp(kRate);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / kRate;
  rig.mixer.Play(ch, AudioClip::FromSamples(ramp, 1, kRate, "ramp"));
  rig.Render(0.25);
  rig.mixer.Pause(ch);
  EXPECT_FALSE(rig.mixer.IsPlaying(ch));
  EXPECT_EQ(Rms(rig.Render(0.5)), 0.0);
  EXPECT_NEAR(rig.mixer.Time(ch), 0.25, 1e-6);
  rig.mixer.Resume(ch);
  EXPECT_TRUE(rig.mixer.IsPlaying(ch));
  const auto out = rig.Render(0.01);
  EXPECT_FLOAT_EQ(out[0], ramp[kRate / 4]);
}

TEST(MixerTransport, GlobalPauseHoldsEverySource) {
  Rig rig;
  const int a = rig.mixer.OpenChannel(), b = rig.mixer.OpenChannel();
  rig.mixer.Play(a, Constant(0.2f, 1.0));
  rig.mixer.PlayOneShot(b, Constant(0.2f, 1.0), 1.0f);
  rig.Render(0.1);
  rig.mixer.SetPaused(true);
  EXPECT_EQ(Rms(rig.Render(0.3)), 0.0);
  EXPECT_NEAR(rig.mixer.Time(a), 0.1, 1e-6);
  rig.mixer.SetPaused(false);
  EXPECT_FLOAT_EQ(rig.Render(0.01)[0], 0.4f);
}

TEST(MixerTransport, StateReadsBackBeforeAndAfterTheAudioThreadCatchesUp) {
  Rig rig;
  const int ch = rig.mixer.OpenChannel();
  rig.mixer.SetTime(ch, 0.3);  // nothing playing yet: where the next Play starts
  rig.mixer.Play(ch, Constant(0.1f, 0.5));
  EXPECT_TRUE(rig.mixer.IsPlaying(ch));  // before any render
  EXPECT_NEAR(rig.mixer.Time(ch), 0.3, 1e-6);
  rig.Render(0.1);
  EXPECT_NEAR(rig.mixer.Time(ch), 0.4, 1e-6);
  rig.Render(0.2);  // runs off the end
  EXPECT_FALSE(rig.mixer.IsPlaying(ch));
  EXPECT_EQ(rig.mixer.Time(ch), 0.0);
}

TEST(MixerTransport, LoopWrapsAndStopRewinds) {
  Rig rig;
  const int ch = rig.mixer.OpenChannel();
  rig.mixer.SetLoop(ch, true);
  rig.mixer.Play(ch, Constant(0.1f, 0.2));
  const auto out = rig.Render(0.5);
  EXPECT_FLOAT_EQ(out[out.size() - 2], 0.1f);
  EXPECT_TRUE(rig.mixer.IsPlaying(ch));
  EXPECT_NEAR(rig.mixer.Time(ch), 0.1, 1e-6);
  rig.mixer.Stop(ch);
  EXPECT_FALSE(rig.mixer.IsPlaying(ch));
  EXPECT_EQ(rig.mixer.Time(ch), 0.0);
  EXPECT_EQ(Rms(rig.Render(0.1)), 0.0);
}

TEST(MixerOneShots, OverlapEachOtherAndTheMainClip) {
  Rig rig;
  const int ch = rig.mixer.OpenChannel();
  rig.mixer.Play(ch, Constant(0.1f, 1.0));
  rig.mixer.PlayOneShot(ch, Constant(0.2f, 0.3), 1.0f);
  EXPECT_FLOAT_EQ(rig.Render(0.1)[0], 0.3f);
  rig.mixer.PlayOneShot(ch, Constant(0.2f, 0.3), 0.5f);  // the first is still sounding
  auto out = rig.Render(0.1);
  EXPECT_FLOAT_EQ(out[0], 0.4f);
  rig.Render(0.15);  // the first has ended, the second has not
  EXPECT_FLOAT_EQ(rig.Render(0.01)[0], 0.2f);
  rig.mixer.Stop(ch);  // stops one-shots too
  EXPECT_EQ(Rms(rig.Render(0.05)), 0.0);
}

TEST(MixerOneShots, TheOldestGivesWayWhenEveryVoiceIsTaken) {
  Rig rig;
  const int ch = rig.mixer.OpenChannel();
  rig.mixer.PlayOneShot(ch, Constant(0.05f, 0.2), 1.0f);
  rig.Render(0.1);
  for (int i = 0; i < engine::Mixer::kShotsPerChannel; ++i) rig.mixer.PlayOneShot(ch, Constant(0.1f, 1.0), 1.0f);
  EXPECT_FLOAT_EQ(rig.Render(0.01)[0], std::min(1.0f, 0.1f * engine::Mixer::kShotsPerChannel));
}

// Frames that are all 16-bit values are kept as 16-bit samples; the mix must not change by a
// single bit, and frames that are not (a quieter float tone) stay floats.
TEST(ClipStorage, SixteenBitFramesAreKeptSmallAndMixExactlyAsTheFloatsTheyWere) {
  std::vector<float> sixteen = Sine(440, 0.5, 0.5f);
  for (float& s : sixteen) s = std::round(s * 32768.0f) / 32768.0f;
  std::vector<float> between = sixteen;
  between[100] += 1.0f / 65536.0f;  // half a step: not a 16-bit value
  auto small = AudioClip::FromSamples(sixteen, 1, kRate, "sixteen");
  auto kept = AudioClip::FromSamples(between, 1, kRate, "between");
  ASSERT_NE(small->pcm16(), nullptr);
  EXPECT_EQ(kept->pcm16(), nullptr);
  EXPECT_EQ(small->memoryBytes() * 2, kept->memoryBytes());

  auto render = [](std::shared_ptr<AudioClip> clip) {
    Rig rig;
    const int ch = rig.mixer.OpenChannel();
    rig.mixer.SetVolume(ch, 0.7f);
    rig.mixer.Play(ch, std::move(clip));
    return rig.Render(0.4);
  };
  // The float reference: the same frames, nudged at one sample the tone never reaches.
  std::vector<float> reference = sixteen;
  reference.push_back(1.0f / 65536.0f);
  const std::vector<float> fromSixteen = render(small);
  const std::vector<float> fromFloats = render(AudioClip::FromSamples(reference, 1, kRate, "reference"));
  ASSERT_EQ(fromSixteen.size(), fromFloats.size());
  EXPECT_EQ(fromSixteen, fromFloats);
}

// A null output that follows real time moves the mixer on without mixing; whatever plays next
// must be what a listener would have heard had everything been mixed all along.
TEST(MixerAdvance, KeepsPositionsEndingsAndLoopsAsMixingDoes) {
  const auto shortTone = AudioClip::FromSamples(Sine(331.7, 0.5, 0.4f, 2), 2, kRate, "short");
  const auto longTone = AudioClip::FromMemory(Encode(Sine(331.7, 10.5, 0.4f, 2, 44100), 2, 44100, kWav), "long.wav");
  ASSERT_TRUE(longTone && longTone->streaming());
  struct Case {
    const char* name;
    std::shared_ptr<AudioClip> clip;
    bool loop;
    double skip;
    float tolerance;  // a streamed clip at another rate seeks to the same frame, not the same fraction
  } cases[] = {
      {"decoded, looped past its end", shortTone, true, 1.3, 0.0f},
      {"decoded, ended", shortTone, false, 0.6, 0.0f},
      {"streamed, mid-way", longTone, false, 3.7, 1e-4f},
      {"streamed, looped past its end", longTone, true, 12.0, 1e-4f},
  };
  for (const Case& c : cases) {
    Rig mixed, advanced;
    for (Rig* rig : {&mixed, &advanced}) {
      const int ch = rig->mixer.OpenChannel();
      rig->mixer.SetLoop(ch, c.loop);
      rig->mixer.Play(ch, c.clip);
    }
    mixed.Render(c.skip);
    advanced.device.SetFollowRealTime(true);
    advanced.device.Pump(c.skip);
    advanced.device.SetFollowRealTime(false);
    EXPECT_EQ(advanced.mixer.IsPlaying(0), mixed.mixer.IsPlaying(0)) << c.name;
    EXPECT_NEAR(advanced.mixer.Time(0), mixed.mixer.Time(0), 1e-4) << c.name;
    const auto a = mixed.Render(0.1), b = advanced.Render(0.1);
    float worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::fabs(a[i] - b[i]));
    EXPECT_LE(worst, c.tolerance) << c.name;
    EXPECT_EQ(Rms(b) > 0.1, c.loop || c.clip == longTone) << c.name;
  }
}
