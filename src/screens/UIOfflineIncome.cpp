#include "screens/UIOfflineIncome.h"

#include "economy/BigIntegerFormatter.h"
#include "common/Chronos.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "screens/UIManager.h"

namespace {
std::string Dollars(const BigInteger& amount) {
  std::string text(1, '$');
  text += BigIntegerFormatter::Format(amount);
  return text;
}
}  // namespace

void UIOfflineIncome::EnableUI(const BigInteger& income) {
  gameObject().SetActive(true);
  // A new amount is a new payment: the buttons pay again, once.
  canClick = true;
  if (close_) close_->interactable = true;
  if (watchAds) watchAds->interactable = true;
  if (earning) earning->SetText(Dollars(income));
}

void UIOfflineIncome::PlayClose() {
  if (engine::ui::Animator* a = anim.Get()) {
    a->SetEnabled(true);
    a->Play("Close");
  } else {
    DisableGameobject();
  }
}

void UIOfflineIncome::Close() {
  if (!canClick) return;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  UIManager::Click();
  gm->SetMoney(gm->Money() + gm->TempMoney());
  canClick = false;
  if (watchAds) watchAds->interactable = false;
  PlayClose();
}

void UIOfflineIncome::WatchAds() {
  // After a payment a second ad would pay the double again.
  if (!canClick) return;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  UIManager::Click();
  gm->SendFirebaseAnalytics("WatchAdsRewarded", "money", gm->TempMoney().ToString());
  UIManager* manager = UIManager::Instance();
  if (!manager) return;
  engine::Ref<UIOfflineIncome> self(this);
  // A failed ad leaves the screen as it was: both buttons still work.
  manager->roles.ads->ShowRewarded([self] {
    if (UIOfflineIncome* screen = self.Get()) screen->AdWatched();
  }, nullptr);
}

void UIOfflineIncome::AdWatched() {
  // The ad may finish after the player already took the plain amount.
  if (!canClick) return;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  canClick = false;
  if (close_) close_->interactable = false;
  if (watchAds) watchAds->interactable = false;
  const BigInteger doubled = gm->TempMoney() * BigInteger(2);
  if (earning) earning->SetText(Dollars(doubled));
  gm->SetMoney(gm->Money() + doubled);
  engine::Ref<UIOfflineIncome> self(this);
  Chronos::WaitOnSecond([self] {
    if (UIOfflineIncome* screen = self.Get()) screen->PlayClose();
  }, kCloseAfterAd);
}

void UIOfflineIncome::DisableGameobject() { gameObject().SetActive(false); }

void UIOfflineIncome::AnimationDone() {
  if (engine::ui::Animator* a = anim.Get()) a->SetEnabled(false);
}
