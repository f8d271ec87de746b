#pragma once
// The game's door to the ad units: turns the rewarded unit's events into one pending pair of
// callbacks per request, paces interstitials (one every ninth request), and puts the player's
// level into the kit's shared ad context before each request, so the events it causes carry it.
#include <cstdint>
#include <functional>
#include <utility>

#include "common/SceneSingleton.h"
#include "engine/core/Object.h"
#include "kit/core/Slot.h"
#include "roles/IAdOffers.h"

class GameManager;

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
  // Whose level the ad events report; the composition root hands over the game manager.
  void ReportLevelOf(GameManager* player) { player_.Reset(player); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnRewarded();
  void OnFailed();
  void FillContext() const;
  struct Subscriptions {
    Slot<>::Token closed = 0, interstitialShowSucceeded = 0, interstitialClosed = 0;
    Slot<const std::string&, const std::string&, int32_t>::Token rewarded = 0;
    Slot<const std::string&>::Token failed = 0, interstitialShowFailed = 0;
  } tokens_;
  bool subscribedVideo_ = false;
  bool subscribedInterstitial_ = false;
  engine::Ref<GameManager> player_;
};
