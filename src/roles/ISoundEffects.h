#pragma once
// Sound effects as the screens use them: one effect per button or event, the settings' two
// switches, and the start-up step that loads the effects.
#include "audio/SFX.h"
#include "engine/core/Routine.h"
#include "roles/NullRole.h"

class ISoundEffects {
 public:
  virtual ~ISoundEffects() = default;
  virtual engine::Routine Preload() = 0;
  // While the loading sequence runs, effects are dropped rather than held back.
  virtual void SetLoadingDone(bool done) = 0;
  virtual void PlaySFX(SFX sfx) = 0;
  virtual void MuteSound(bool mute) = 0;
  virtual void MuteBGM(bool mute) = 0;
};

// No sound: start-up ends at once and every effect is dropped.
class NullSoundEffects : public ISoundEffects, public NullRole<NullSoundEffects> {
 public:
  engine::Routine Preload() override { co_return; }
  void SetLoadingDone(bool) override {}
  void PlaySFX(SFX) override {}
  void MuteSound(bool) override {}
  void MuteBGM(bool) override {}
};
