#pragma once
// What the production screens ask of the screen manager and the device: the button click (its
// sound and a 25 ms pulse), a screen-state change and the black transition. Without a screen
// manager (a screen on its own in a tool or a test) a state change is dropped.
#include "common/UISTATE.h"
#include "audio/SFX.h"

namespace ScreenCalls {

void Click();
void Sound(SFX sfx);
void SwitchState(UISTATE state, float delay);
void StartTransition(int32_t loadStage, float delay);
// The screen state now; MENU when there is no screen manager.
UISTATE State();

}  // namespace ScreenCalls
