#include "screens/UITransition.h"

#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/UiTweens.h"
#include "screens/UIManager.h"

void UITransition::Awake() {
  if (!background) background.Reset(gameObject().GetComponent<engine::ui::Image>());
}

void UITransition::StartTransition(int32_t loadStage, float delay) {
  gameObject().SetActive(true);
  // A transition asked for while the last one still fades out replaces it; left running, the
  // old one would hide the screen at its end and so cut the new one off before its switch.
  running_.Stop();
  running_ = StartRoutine(Run(loadStage, delay));
}

engine::Routine UITransition::Run(int32_t loadStage, float delay) {
  UIManager* manager = UIManager::Instance();
  if (loadStage == 1 && manager && manager->uiMenu) manager->uiMenu->EndPreview();
  co_await engine::WaitRealSeconds{delay};
  if (engine::ui::Image* bg = background.Get()) {
    engine::Tweens::Kill(bg);
    engine::ui::UiTweens::Fade(*bg, 1, kFadeInSeconds).SetUpdate(true);
  }
  co_await engine::WaitRealSeconds{kFadeInSeconds};
  manager = UIManager::Instance();
  GameManager* gm = GameManager::Instance();
  if (loadStage == 1) {
    if (manager) manager->UIState(UISTATE::INGAME, 0);
    if (manager) manager->roles.miniGames->PlayChosenMiniGame();
    if (gm) gm->ChangeEnvironment(false);
  } else {
    if (manager) manager->UIState(UISTATE::MENU, 0);
    if (gm) gm->ChangeEnvironment(true);
  }
  if (engine::ui::Image* bg = background.Get()) engine::ui::UiTweens::Fade(*bg, 0, kFadeOutSeconds).SetUpdate(true);
  co_await engine::WaitRealSeconds{kFadeOutSeconds};
  gameObject().SetActive(false);
}
