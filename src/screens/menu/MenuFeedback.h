#pragma once
// The click every button gives: a sound effect and a 25 ms vibration.
#include "audio/SFX.h"

class MenuFeedback {
 public:

  static void Click(SFX sfx = SFX::ACCEPT);
  // The sound alone (the audio manager may not exist yet: then nothing plays).
  static void Sound(SFX sfx);
};
