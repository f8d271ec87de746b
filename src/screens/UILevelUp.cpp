/*
 * Presents a jump in levels and pays its prize. EnableUI computes the prize into tempPrize, Claim
 * adds that amount to the money and starts the closing, and DisableGameobject ends it by hiding
 * the screen.
 */
#include "screens/UILevelUp.h"

#include <string>

#include "economy/BigIntegerFormatter.h"
#include "economy/GameManager.h"
#include "economy/IncomeRules.h"
#include "engine/core/GameObject.h"
#include "screens/UIManager.h"

void UILevelUp::EnableUI(int32_t diffLevel) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // Claim switches the button off, so each opening has to switch it on again.
  if (claim) claim->interactable = true;
  if (engine::ui::Animator* a = anim.Get()) a->SetEnabled(true);
  const int32_t level = gm->Level();
  // At level 5 after a jump of 2 this reads "3>>5", and the bonus below "+5%".
  if (levelUpText) levelUpText->SetText(std::to_string(level - diffLevel) + ">>" + std::to_string(level));
  if (rewardText) {
    std::string bonus(1, '+');  // built by appending: "+" + rvalue trips a false g++ 12 warning
    bonus += std::to_string(level);
    bonus += '%';
    rewardText->SetText(bonus);
  }
  gm->SendFirebaseAnalytics("LevelUp", "level", std::to_string(level));
  tempPrize = diffLevel > 0 ? IncomeRules::LevelUpPrize(level, diffLevel) : BigInteger(0);
  if (claimText) claimText->SetText(BigIntegerFormatter::Format(tempPrize));
  if (lvlText) lvlText->SetText(std::to_string(level));
  UIManager::PlaySfx(SFX::LEVEL_UP);
}

void UILevelUp::Claim() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  UIManager::Click();
  // One claim per opening: a second tap while the screen closes must not pay again.
  if (claim) claim->interactable = false;
  gm->SetMoney(gm->Money() + tempPrize);
  if (engine::ui::Animator* a = anim.Get()) {
    a->SetEnabled(true);
    a->Play("Close");
  } else {
    // Without an animator there is no closing animation to wait for, so the screen is finished off
    // at once.
    DisableGameobject();
  }
}

void UILevelUp::DisableGameobject() {
  GameManager* gm = GameManager::Instance();
  UIManager* manager = UIManager::Instance();
  if (gm && manager) {
    const int32_t level = gm->Level();
    // One closing starts at most one introduction. At level 5 with both flags set, the first
    // branch wins and the second waits for a later closing; clearing the flag keeps it from
    // repeating.
    if (level > 1 && gm->TutorialFirstSongLab()) {
      gm->SetTutorialFirstSongLab(false);
      if (manager->uiMenu) manager->uiMenu->CheckTutorial(0);
    } else if (level > 4 && gm->TutorialFirstStatistic()) {
      gm->SetTutorialFirstStatistic(false);
      if (manager->uiMenu) manager->uiMenu->CheckTutorial(1);
    }
  }
  gameObject().SetActive(false);
}

void UILevelUp::AnimationDone() {
  if (engine::ui::Animator* a = anim.Get()) a->SetEnabled(false);
}
