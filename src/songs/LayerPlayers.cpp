/*
 * Builds four child objects, each with an audio source and a low-pass filter, and passes clips,
 * mute state and cutoffs to them by layer number. A layer's source and filter share one index in
 * two parallel arrays. Calls skip a source or filter whose reference is gone, and its cutoff then
 * reads as 0.
 */
#include "songs/LayerPlayers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void LayerPlayers::Create(engine::GameObject& parent, const std::string& prefix, bool loop) {
  static const char* const kNames[] = {"Drum", "Guitar", "Piano", "Vocal"};
  for (std::size_t layer = 0; layer < 4; ++layer) {
    engine::GameObject* object = parent.scene().CreateObject(prefix + kNames[layer], &parent.transform());
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetLoop(loop);
    sources_[layer] = source;
    filters_[layer] = object->AddComponent<engine::LowPassFilter>();
  }
  // All layers start closed, so the first fade-in rises from 0 and not from the filter's own
  // starting value.
  SetAllCutoffs(0);
}

float LayerPlayers::Cutoff(int layer) const {
  const engine::LowPassFilter* filter = Filter(layer);
  return filter ? filter->cutoffFrequency() : 0.0f;
}

void LayerPlayers::SetCutoff(int layer, float hz) {
  if (engine::LowPassFilter* filter = Filter(layer)) filter->SetCutoffFrequency(hz);
}

void LayerPlayers::SetAllCutoffs(float hz) {
  for (int layer = 0; layer < 4; ++layer) SetCutoff(layer, hz);
}

void LayerPlayers::SetClips(const Clips& clips) {
  for (std::size_t layer = 0; layer < 4; ++layer)
    if (engine::AudioSource* source = sources_[layer].Get()) source->SetClip(clips[layer]);
}

LayerPlayers::Clips LayerPlayers::CurrentClips() const {
  Clips clips;
  for (std::size_t layer = 0; layer < 4; ++layer)
    if (const engine::AudioSource* source = sources_[layer].Get()) clips[layer] = source->clip();
  return clips;
}

void LayerPlayers::SetMute(bool mute) {
  ForEachSource([mute](engine::AudioSource& s) { s.SetMute(mute); });
}

// Layer 0 answers for all four, since SetMute gives them the same state.
bool LayerPlayers::muted() const {
  const engine::AudioSource* first = Source(0);
  return first && first->mute();
}
