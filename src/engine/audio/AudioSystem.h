#pragma once
// The engine's sound: owns the mixer and the device it plays through. Sources reach it through
// Engine::Get<AudioSystem>(); nothing in game code sees the device.
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioLoader.h"
#include "engine/audio/Mixer.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSystem final : public EngineSystem {
 public:
  // A device that fails to start leaves the mixer running silently (headless behaviour).
  explicit AudioSystem(std::unique_ptr<AudioDevice> device);
  ~AudioSystem() override;

  Mixer& mixer() { return *mixer_; }
  std::weak_ptr<Mixer> mixerHandle() const { return mixer_; }
  AudioDevice& device() { return *device_; }
  AudioLoader& loader() { return loader_; }

  // Global pause of every source (the listener's pause).
  void SetPaused(bool paused);
  bool paused() const { return userPaused_; }

  void LateFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

 private:
  void ApplyPause();
  std::shared_ptr<Mixer> mixer_;
  std::unique_ptr<AudioDevice> device_;
  AudioLoader loader_;
  bool userPaused_ = false;
  bool appPaused_ = false;
};

}  // namespace engine
