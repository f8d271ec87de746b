/*
 * Forwards each playback call to one mixer channel, which Awake opens and OnDestroy closes. Loop,
 * mute, volume and the clip are also kept here, so they can be set before the channel exists. The
 * mixer is held weakly and locked for each call: with no mixer, or after it is gone, calls do
 * nothing and queries answer false or zero.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/LowPassFilter.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void AudioSource::Awake() {
  AudioSystem* system = engine().Get<AudioSystem>();
  if (!system) return;
  mixer_ = system->mixerHandle();
  auto m = mixer();
  channel_ = m->OpenChannel();
  // Values set before Awake reached no mixer, so the new channel is given them now. The cutoff has
  // no field here and is fetched from the filter instead.
  m->SetLoop(channel_, loop_);
  m->SetMute(channel_, mute_);
  m->SetVolume(channel_, volume_);
  if (auto* filter = gameObject().GetComponent<LowPassFilter>(); filter && filter->enabled())
    SetCutoff(filter->cutoffFrequency());
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (auto m = mixer()) m->CloseChannel(channel_);
  channel_ = -1;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves it playing.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  // The mixer learns of the clip here, not in SetClip.
  if (auto m = mixer()) m->Play(channel_, clip_);
}

void AudioSource::Pause() {
  if (auto m = mixer()) m->Pause(channel_);
}

void AudioSource::UnPause() {
  if (auto m = mixer()) m->Resume(channel_);
}

void AudioSource::Stop() {
  if (auto m = mixer()) m->Stop(channel_);
}

bool AudioSource::isPlaying() const {
  auto m = mixer();
  return m && m->IsPlaying(channel_);
}

float AudioSource::time() const {
  auto m = mixer();
  return m ? static_cast<float>(m->Time(channel_)) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  if (auto m = mixer()) m->SetTime(channel_, seconds);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (auto m = mixer()) m->SetLoop(channel_, loop);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (auto m = mixer()) m->SetMute(channel_, mute);
}

void AudioSource::SetVolume(float volume) {
  // The clamped value is what volume() reports: 1.4 reads back as 1.
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (auto m = mixer()) m->SetVolume(channel_, volume_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (auto m = mixer()) m->PlayOneShot(channel_, std::move(clip), volumeScale);
}

void AudioSource::SetCutoff(float hz) {
  if (auto m = mixer()) m->SetCutoff(channel_, hz);
}

}  // namespace engine
