/*
 * Stateless forwarders to UIManager; the state and transition calls look up its instance every
 * time, and without one they do nothing or answer MENU.
 */
#include "production/ScreenCalls.h"

#include "screens/UIManager.h"

namespace ScreenCalls {

void Click() {
  UIManager::Click();
}

void Sound(SFX sfx) { UIManager::PlaySfx(sfx); }

void SwitchState(UISTATE state, float delay) {
  if (UIManager* screens = UIManager::instance.Get()) screens->UIState(state, delay);
}

void StartTransition(int32_t loadStage, float delay) {
  if (UIManager* screens = UIManager::instance.Get()) screens->StartTransition(loadStage, delay);
}

UISTATE State() {
  UIManager* screens = UIManager::instance.Get();
  return screens ? screens->currState : UISTATE::MENU;
}

}  // namespace ScreenCalls
