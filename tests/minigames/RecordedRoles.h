#pragma once
// The music and the sound effects as the mini-games reach them, writing down what they were
// asked: the song layers opened, the playlist muted and unmuted, and the one-shots played.
#include <vector>

#include "engine/core/Routine.h"
#include "roles/IMusic.h"
#include "roles/ISoundEffects.h"

namespace minigames_test {

class RecordedMusic final : public IMusic {
 public:
  std::vector<int32_t> layers;  // every PlayInstrument count, in order
  std::vector<bool> mutes;      // every MuteBGM, in order
  Clips clips;                  // what the playlist players hold
  engine::Routine Init() override { co_return; }
  void PlayNextSong(bool, bool, bool) override {}
  void StopPlaying() override {}
  void StopSongLabPlayer() override {}
  void MuteBGM(bool mute) override { mutes.push_back(mute); }
  void PlayInstrument(int32_t count) override { layers.push_back(count); }
  Clips CurrentClips() const override { return clips; }
  bool muted() const { return !mutes.empty() && mutes.back(); }
};

class RecordedSounds final : public ISoundEffects {
 public:
  std::vector<SFX> played;
  engine::Routine Preload() override { co_return; }
  void SetLoadingDone(bool) override {}
  void PlaySFX(SFX sfx) override { played.push_back(sfx); }
  void MuteSound(bool) override {}
  void MuteBGM(bool) override {}
};

}  // namespace minigames_test
