#pragma once
// The game's sound on the test host: a null sound card that renders only when a test asks, the
// player record loaded by the game manager, and the effect tables filled by the audio manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "audio/AudioManager.h"
#include "economy/GameManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/testing/TestHost.h"
#include "support/NullSound.h"

namespace gameaudio {

constexpr int kRate = engine::Mixer::kRate;

inline double Peak(const std::vector<float>& frames) {
  float peak = 0;
  for (float s : frames) peak = std::max(peak, std::fabs(s));
  return peak;
}

inline double MaxDifference(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return INFINITY;
  float worst = 0;
  for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::fabs(a[i] - b[i]));
  return worst;
}

// What a player at `volume` would sound like doing the same: a bare mixer fed the same clips.
class ReferenceMix {
 public:
  explicit ReferenceMix(float volume) {
    device_.Start(mixer_);
    channel_ = mixer_.OpenChannel();
    mixer_.SetVolume(channel_, volume);
  }
  void OneShot(std::shared_ptr<const engine::AudioClip> clip) { mixer_.PlayOneShot(channel_, std::move(clip), 1.0f); }
  std::vector<float> Render(double seconds) {
    auto out = device_.RenderOffline(static_cast<int64_t>(seconds * kRate));
    mixer_.CollectGarbage();
    return out;
  }

 private:
  engine::Mixer mixer_;
  engine::NullAudioDevice device_{false};
  int channel_ = -1;
};

class GameAudioFixture : public testing::Test {
 protected:
  // Frames long enough for eight fixed steps each: the tables load in a few dozen frames.
  static constexpr double kLoadFrame = 0.16;

  explicit GameAudioFixture(engine::TestHostOptions options = {}) : host(WithSound(std::move(options), this)) {}

  static engine::TestHostOptions WithSound(engine::TestHostOptions options, GameAudioFixture* self) {
    return WithNullSound(std::move(options), self->device);
  }

  void LaunchGame() {
    gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    gm->StartRoutine(gm->Preload());
    ASSERT_TRUE(host.RunUntil([this] { return gm->doneLoad; }, 2.0));
  }

  // The manager fills its tables from its own start; `alsoLoadingSequence` runs the loading
  // sequence's second preload beside it, as a launch does.
  void LoadSounds(bool alsoLoadingSequence = false) {
    am = AudioManager::Instance();
    ASSERT_NE(am, nullptr);
    engine::RoutineHandle second;
    if (alsoLoadingSequence) second = am->StartRoutine(am->Preload());
    host.Step();  // Start
    ASSERT_TRUE(host.RunUntil([&] { return !second.IsRunning() && !am->isPreloading(); }, 120.0, kLoadFrame));
  }

  std::vector<float> Render(double seconds) {
    auto out = device->RenderOffline(static_cast<int64_t>(seconds * kRate));
    host.engine().Get<engine::AudioSystem>()->mixer().CollectGarbage();
    return out;
  }

  engine::NullAudioDevice* device = nullptr;  // before `host`: the host's setup fills it in
  engine::TestHost host;
  GameManager* gm = nullptr;
  AudioManager* am = nullptr;
};

}  // namespace gameaudio
