/*
 * Runs the quit confirmation: its animator is on only while a move plays, and Cancel asks for the
 * menu after kCloseDelay so that "Close" can be seen first.
 */
#include "screens/UILeave.h"

#include "engine/core/Engine.h"
#include "screens/UIManager.h"

void UILeave::OnEnable() {
  if (engine::ui::Animator* a = anim.Get()) a->SetEnabled(true);
}

void UILeave::AnimationDone() {
  if (engine::ui::Animator* a = anim.Get()) a->SetEnabled(false);
}

void UILeave::Cancel() {
  UIManager::Click(SFX::DECLINE);
  if (engine::ui::Animator* a = anim.Get()) {
    a->SetEnabled(true);
    a->Play("Close");
  }
  if (UIManager* manager = UIManager::Instance()) manager->UIState(UISTATE::MENU, kCloseDelay);
}

void UILeave::Confirm() { engine().Quit(); }
