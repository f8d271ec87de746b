// The components game code uses: an AudioSource with a LowPassFilter on its object.
#include <gtest/gtest.h>

#include <filesystem>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/LowPassFilter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace audiotest;

namespace {

// Builds an engine whose audio system plays into a null device, so a test pulls the sound it wants
// to measure by calling Render.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    engine::EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / ("engine_audio_src_" + std::to_string(::getpid()));
    eng = std::make_unique<engine::Engine>(std::move(config));
    auto device = std::make_unique<engine::NullAudioDevice>(false);
    // The pointer is taken before the device moves into the audio system. It stays usable only as
    // long as the engine that owns that system.
    nullDevice = device.get();
    audio = eng->AddSystem(std::make_unique<engine::AudioSystem>(std::move(device)));
  }
  ~AudioSourceTest() override {
    // The engine goes first, so nothing is still using the data folder when it is deleted.
    eng.reset();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("engine_audio_src_" + std::to_string(::getpid())));
  }
  std::vector<float> Render(double seconds) { return nullDevice->RenderOffline(static_cast<int64_t>(seconds * kRate)); }

  std::unique_ptr<engine::Engine> eng;
  engine::NullAudioDevice* nullDevice = nullptr;
  engine::AudioSystem* audio = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, FilterOnTheObjectShapesWhatTheSourcePlays) {
  auto* object = eng->scene().CreateObject("Drum");
  auto* filter = object->AddComponent<engine::LowPassFilter>();  // before the source: still applies
  filter->SetCutoffFrequency(100);
  auto* source = object->AddComponent<engine::AudioSource>();
  source->SetClip(engine::AudioClip::FromSamples(Sine(6000, 2.0, 0.5f), 1, kRate, "tone"));
  source->SetLoop(true);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // Leaves out the first 0.1 s of the 0.3 s, so the filter's settling after a change does not
  // count in the level.
  const double muffled = Rms(Render(0.3), kRate / 10);
  filter->SetCutoffFrequency(4000);
  const double open = Rms(Render(0.3), kRate / 10);
  // 30 dB is a ratio of about 31.6 between the two cutoffs for the same 6000 Hz tone.
  EXPECT_GE(Db(open / muffled), 30.0);
  filter->SetEnabled(false);  // a disabled filter lets everything through
  // A sine of amplitude 0.5 has an RMS of 0.5 / 1.414, about 0.354, so the tone must come through
  // unchanged.
  EXPECT_NEAR(Rms(Render(0.3), kRate / 10), 0.5 / std::sqrt(2.0), 0.01);
}

TEST_F(AudioSourceTest, TransportAndOneShotsThroughTheComponent) {
  auto* source = eng->scene().CreateObject("Sfx")->AddComponent<engine::AudioSource>();
  source->SetVolume(0.5f);
  source->SetClip(Constant(0.4f, 1.0));
  source->Play();
  source->PlayOneShot(Constant(0.2f, 0.2), 1.0f);
  // The source volume scales the clip and the one-shot alike: 0.5 * (0.4 + 0.2 * 1.0) = 0.3.
  EXPECT_FLOAT_EQ(Render(0.1)[0], 0.3f);
  source->Pause();
  // Rendering while paused must not move the time, which stays at the 0.1 s played before.
  Render(0.2);
  EXPECT_NEAR(source->time(), 0.1f, 1e-5f);
  source->UnPause();
  source->SetMute(true);
  EXPECT_EQ(Rms(Render(0.1)), 0.0);
  // Muting silences the output but the clip runs on, so 0.1 s more has passed.
  EXPECT_NEAR(source->time(), 0.2f, 1e-5f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, DestroyedOrDisabledSourcesFallSilent) {
  auto* a = eng->scene().CreateObject("A");
  auto* b = eng->scene().CreateObject("B");
  for (auto* o : {a, b}) {
    auto* s = o->AddComponent<engine::AudioSource>();
    s->SetClip(Constant(0.25f, 2.0));
    s->Play();
  }
  // Both sources add up, 0.25 + 0.25. Switching one object off has to leave exactly the other's
  // 0.25.
  EXPECT_FLOAT_EQ(Render(0.05)[0], 0.5f);
  a->SetActive(false);
  EXPECT_FLOAT_EQ(Render(0.05)[0], 0.25f);
  b->GetComponent<engine::AudioSource>()->Destroy();
  // The destroyed component is given one engine tick before silence is expected.
  eng->Tick(0.02);
  EXPECT_EQ(Rms(Render(0.05)), 0.0);
}

TEST(AudioSourceWithoutSystem, KeepsSettingsAndStaysSilent) {
  engine::EngineConfig config;
  config.dataDir = std::filesystem::temp_directory_path() / ("engine_audio_nosys_" + std::to_string(::getpid()));
  {
    // No audio system is added here, so Play has nothing to play through and isPlaying stays
    // false. The inner block ends the engine before its folder is removed.
    engine::Engine eng(std::move(config));
    auto* source = eng.scene().CreateObject("Lonely")->AddComponent<engine::AudioSource>();
    source->SetClip(Constant(0.5f, 1.0));
    source->SetVolume(0.3f);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);
  }
  std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("engine_audio_nosys_" + std::to_string(::getpid())));
}
