#pragma once
// The game's door to the ad units: turns the rewarded unit's events into one pending pair of
// callbacks per request, and paces interstitials (one every ninth request).
#include <cstdint>
#include <functional>
#include <utility>

#include "common/SceneSingleton.h"
#include "kit/core/Slot.h"
#include "roles/IAdOffers.h"

class AdsManager : public SceneSingleton<AdsManager>, public IAdOffers {
 public:
  static constexpr int32_t kInterstitialPace = 9;

  std::function<void()> onSuccessRewarded;
  std::function<void()> onFailedRewarded;
  int32_t countInterstitial = 0;

  void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailed);
  bool IsRewardedReady() const override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  void ShowRewarded(std::function<void()> success, std::function<void()> failure) override {
    ShowRewardedAd(std::move(success), std::move(failure));
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnRewarded();
  void OnFailed();
  struct Subscriptions {
    Slot<>::Token closed = 0, interstitialShowSucceeded = 0, interstitialClosed = 0;
    Slot<const std::string&, const std::string&, int32_t>::Token rewarded = 0;
    Slot<const std::string&>::Token failed = 0, interstitialShowFailed = 0;
  } tokens_;
  bool subscribedVideo_ = false;
  bool subscribedInterstitial_ = false;
};
