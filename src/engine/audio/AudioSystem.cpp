/*
 * Connects the mixer to a device, and falls back to a silent one so that device_ is never null.
 * Each frame it pumps the device, then lets the mixer clean up.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : mixer_(std::make_shared<Mixer>()), device_(std::move(device)) {
  if (!device_ || !device_->Start(*mixer_)) {
    device_ = std::make_unique<NullAudioDevice>();
    device_->Start(*mixer_);
  }
}

AudioSystem::~AudioSystem() {
  device_->Stop();  // no callback may run into a mixer being destroyed
}

void AudioSystem::SetPaused(bool paused) {
  userPaused_ = paused;
  ApplyPause();
}

void AudioSystem::OnPause(bool paused) {
  appPaused_ = paused;
  ApplyPause();
}

// Two separate flags: the app coming back to the front must not lift a pause the game asked for.
void AudioSystem::ApplyPause() { mixer_->SetPaused(userPaused_ || appPaused_); }

void AudioSystem::LateFrame() {
  if (Engine* engine = Engine::Current()) device_->Pump(engine->time().unscaledDeltaTime);
  mixer_->CollectGarbage();
}

void AudioSystem::OnQuit() { device_->Stop(); }

}  // namespace engine
