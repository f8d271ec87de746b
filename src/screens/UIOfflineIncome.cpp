/*
 * Pays out the income of an absence, once as it stands or doubled after a rewarded ad. EnableUI
 * arms the screen through canClick. Close and AdWatched both test that flag before paying and
 * clear it as they pay, so whichever comes first shuts out the other. The label shows the amount
 * EnableUI is given, while the payment reads the game manager's TempMoney, so the two must agree.
 */
#include "screens/UIOfflineIncome.h"

#include "economy/BigIntegerFormatter.h"
#include "common/Chronos.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "screens/ScreenTexts.h"
#include "screens/UIManager.h"

namespace {
std::string Dollars(const BigInteger& amount) {
  std::string text(1, '$');
  text += BigIntegerFormatter::Format(amount);
  return text;
}
ScreenTexts Texts() {
  return ScreenTexts::Current("offline", {
                                             {"awayFor", "You were away for {0}"},
                                             {"countedFor", "income counted for {0}"},
                                             {"days", "{0} d"},
                                             {"hours", "{0} h"},
                                             {"minutes", "{0} min"},
                                         });
}

}  // namespace

// Zero or negative seconds count as unknown and empty both lines, so no text lingers from an
// earlier showing. With 10800 s away and 7200 s counted under the cap, the first line tells three
// hours and the second two.
void UIOfflineIncome::ShowTimeAway(const TimeAway& timeAway) {
  const ScreenTexts texts = Texts();
  const TimeAway::Units units{texts["days"], texts["hours"], texts["minutes"]};
  const bool known = timeAway.seconds > 0;
  if (away) away->SetText(known ? texts.Format("awayFor", {TimeAway::Span(timeAway.seconds, units)}) : "");
  if (counted)
    counted->SetText(known && timeAway.capped ? texts.Format("countedFor", {TimeAway::Span(timeAway.countedSeconds, units)})
                                              : "");
}

void UIOfflineIncome::EnableUI(const BigInteger& income) {
  gameObject().SetActive(true);
  // A new amount is a new payment: the buttons pay again, once.
  canClick = true;
  // Close turns off the ad button and AdWatched turns off both, so a reused screen needs them
  // back.
  if (close_) close_->interactable = true;
  if (watchAds) watchAds->interactable = true;
  if (earning) earning->SetText(Dollars(income));
  if (GameManager* gm = GameManager::Instance()) ShowTimeAway(gm->OfflineAway());
}

void UIOfflineIncome::PlayClose() {
  if (engine::ui::Animator* a = anim.Get()) {
    // AnimationDone may have left the animator disabled, so it is enabled before each play.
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
  // An ad still running when this is cleared finds it false in AdWatched and pays nothing more.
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
  // With 500 in hand and 200 earned, this path ends at 900 where Close would give 700.
  const BigInteger doubled = gm->TempMoney() * BigInteger(2);
  if (earning) earning->SetText(Dollars(doubled));
  gm->SetMoney(gm->Money() + doubled);
  engine::Ref<UIOfflineIncome> self(this);
  // The doubled amount stays readable for a second; the weak reference covers a screen destroyed
  // meanwhile.
  Chronos::WaitOnSecond([self] {
    if (UIOfflineIncome* screen = self.Get()) screen->PlayClose();
  }, kCloseAfterAd);
}

void UIOfflineIncome::DisableGameobject() { gameObject().SetActive(false); }

void UIOfflineIncome::AnimationDone() {
  if (engine::ui::Animator* a = anim.Get()) a->SetEnabled(false);
}
