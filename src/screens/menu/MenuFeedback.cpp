#include "screens/menu/MenuFeedback.h"

#include "audio/AudioManager.h"
#include "screens/ButtonFeedback.h"

namespace {

// Only a manager that is already there: a click must not bring the audio system to life.
ISoundEffects& Sound() {
  if (AudioManager* audio = AudioManager::instance.Get()) return *audio;
  return NullSoundEffects::Instance();
}

}  // namespace

void MenuFeedback::Click(SFX sfx) { ButtonFeedback::Click(Sound(), sfx); }
