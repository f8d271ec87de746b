#pragma once
// The menu's button click, its sound going to the audio manager when there is one (the menu
// sits below the screen manager and its sound role).
#include "audio/SFX.h"

class MenuFeedback {
 public:
  static void Click(SFX sfx = SFX::ACCEPT);
};
