#pragma once
// Four synchronised players, one per musician layer, each behind its own low-pass filter. A
// layer is faded by moving its filter's cutoff, never its volume: open from 4000 Hz up,
// muffled at 100 Hz and below. Layers are numbered like the stem slots (SongList).
#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/LowPassFilter.h"
#include "engine/core/Object.h"
#include "songs/SongList.h"

class LayerPlayers {
 public:
  static constexpr float kOpen = 4000.0f;
  static constexpr float kMuffled = 100.0f;
  using Clips = std::array<std::shared_ptr<engine::AudioClip>, 4>;

  // Four child objects of `parent` named prefix + "Drum", "Guitar", "Piano", "Vocal".
  void Create(engine::GameObject& parent, const std::string& prefix, bool loop);

  engine::AudioSource* Source(int layer) const { return sources_[static_cast<std::size_t>(layer)].Get(); }
  engine::LowPassFilter* Filter(int layer) const { return filters_[static_cast<std::size_t>(layer)].Get(); }
  float Cutoff(int layer) const;
  void SetCutoff(int layer, float hz);
  void AddCutoff(int layer, float delta) { SetCutoff(layer, Cutoff(layer) + delta); }
  void SetAllCutoffs(float hz);

  void SetClips(const Clips& clips);
  Clips CurrentClips() const;
  void SetMute(bool mute);
  bool muted() const;

  template <class F>
  void ForEachSource(F&& f) const {
    for (const auto& source : sources_)
      if (engine::AudioSource* s = source.Get()) f(*s);
  }

 private:
  std::array<engine::Ref<engine::AudioSource>, 4> sources_;
  std::array<engine::Ref<engine::LowPassFilter>, 4> filters_;
};
