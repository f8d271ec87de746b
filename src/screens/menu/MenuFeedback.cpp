#include "screens/menu/MenuFeedback.h"

#include "audio/AudioManager.h"
#include "common/Vibration.h"

void MenuFeedback::Click(SFX sfx) {
  Sound(sfx);
  Vibration::Vibrate(Vibration::kClickMs);
}

void MenuFeedback::Sound(SFX sfx) {
  // Only a manager that is already there: a click must not bring the audio system to life.
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlaySFX(sfx);
}
