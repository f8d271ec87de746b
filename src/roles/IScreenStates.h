#pragma once
// The screen manager as the screens it owns see it: ask for a state after a delay, open the
// level-up screen for a jump of levels, and play a state of the current-song panel.
#include <cstdint>
#include <string>

#include "common/UISTATE.h"
#include "roles/NullRole.h"

class IScreenStates {
 public:
  virtual ~IScreenStates() = default;
  virtual void UIState(UISTATE state, float delay) = 0;
  virtual void EnableLevelUp(int32_t diffLevel) = 0;
  // "MuteSong", "UnmuteSong".
  virtual void CurrentSongAnimation(const std::string& state) = 0;
};

// No screen manager: a screen on its own stays where it is.
class NullScreenStates : public IScreenStates, public NullRole<NullScreenStates> {
 public:
  void UIState(UISTATE, float) override {}
  void EnableLevelUp(int32_t) override {}
  void CurrentSongAnimation(const std::string&) override {}
};
