#pragma once
// The feel of a pressed button, the same on every screen: its sound and a short vibration. The
// caller names where its sounds go, so the menu (below the screen manager) and the screens
// share it.
#include "audio/SFX.h"

class ISoundEffects;

namespace ButtonFeedback {

void Click(ISoundEffects& sound, SFX sfx = SFX::ACCEPT);

}  // namespace ButtonFeedback
