#pragma once
// The advertisements the game offers: an interstitial loaded at each mini-game start and shown
// (paced) when a result opens, and rewarded ads that pay only once watched.
#include <functional>
#include "roles/NullRole.h"

class IAdOffers {
 public:
  virtual ~IAdOffers() = default;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsRewardedReady() const = 0;
  // Exactly one of the two runs, once: `success` when the ad was watched to its end, `failure`
  // when none could be shown or it was cut short. Either may be empty.
  virtual void ShowRewarded(std::function<void()> success, std::function<void()> failure) = 0;
};

// No ad network: nothing is ever ready, and a rewarded ad fails at once.
class NullAdOffers : public IAdOffers, public NullRole<NullAdOffers> {
 public:
  void LoadInterstitial() override {}
  void ShowInterstitial() override {}
  bool IsRewardedReady() const override { return false; }
  void ShowRewarded(std::function<void()>, std::function<void()> failure) override {
    if (failure) failure();
  }
};
