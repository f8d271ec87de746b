#pragma once
// What the audio manager asks of the parts that sit above it or beside it. A hook that is not
// plugged in stands for "nothing there": effects play as soon as they are loaded, and the music
// switch only stores the player's choice.
#include <functional>

struct AudioManagerHooks {
  // Screen manager: its loading sequence has finished. Effects asked for before then are dropped.
  std::function<bool()> loadingDone;
  // Music manager: mute (true) or unmute its four layer players at once.
  std::function<void(bool mute)> muteMusic;
};
