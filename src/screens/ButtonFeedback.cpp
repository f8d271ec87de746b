/*
 * Even when the effect is dropped, as with NullSoundEffects, the press still vibrates.
 */
#include "screens/ButtonFeedback.h"

#include "common/Vibration.h"
#include "roles/ISoundEffects.h"

namespace ButtonFeedback {

void Click(ISoundEffects& sound, SFX sfx) {
  sound.PlaySFX(sfx);
  Vibration::Vibrate(Vibration::kClickMs);
}

}  // namespace ButtonFeedback
