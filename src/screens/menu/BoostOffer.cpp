/*
 * Offers the double-income button and, once a rewarded ad succeeds, lengthens the boost and runs
 * the caller's follow-up.
 */
#include "screens/menu/BoostOffer.h"

#include <string>
#include <utility>

#include "common/Visibility.h"
#include "economy/GameManager.h"

void BoostOffer::Refresh(const IAdOffers& ads) {
  SetShown(button, ads.IsRewardedReady() && boostLeft_ < kOfferLimit);
}

void BoostOffer::Hide() { SetShown(button, false); }

void BoostOffer::Watch(IAdOffers& ads, std::function<void()> boosted) {
  if (!ads.IsRewardedReady()) return;
  ads.ShowRewarded([boosted = std::move(boosted)] {
    // Looked up when the ad ends, not when it starts; without a manager neither the boost nor the
    // callback happens.
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->SendFirebaseAnalytics("BoostIncome", "remaining_time", std::to_string(gm->BoostTime()));
    gm->SetBoostTime(gm->BoostTime() + kBoostSeconds);
    if (boosted) boosted();
  }, nullptr);
}
