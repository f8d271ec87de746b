#pragma once
// The studio's double-income button: offered while a rewarded ad is ready and less than 90
// minutes of boost are left; watching the ad adds half an hour.
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "roles/IAdOffers.h"

class BoostOffer {
 public:
  static constexpr int32_t kOfferLimit = 5400;  // offered below 90 minutes left
  static constexpr int32_t kBoostSeconds = 1800;

  engine::Ref<engine::ui::Button> button;

  // The boost left as the economy last said.
  void SetBoostLeft(int32_t seconds) { boostLeft_ = seconds; }
  // Shows or hides the button as the ad and the boost left allow.
  void Refresh(const IAdOffers& ads);
  void Hide();
  // Shows the ad; on success the boost grows, the analytics hear what was left, and `boosted` runs.
  static void Watch(IAdOffers& ads, std::function<void()> boosted);

 private:
  int32_t boostLeft_ = 0;
};
