#pragma once
// The rewarded-video unit over the ad network. A show request waits up to 5 seconds of game
// time for an ad (giving up at once while offline), then shows it or reports the failure.
// Network events are relayed to the IVideoAds slots; the game is paused while the ad is open.
#include <string>
#include <vector>

#include "clients/adnetwork/AdNetwork.h"
#include "engine/core/Component.h"
#include "kit/ads/GamePause.h"
#include "kit/ads/IVideoAds.h"

class IronSourceRewardedVideo : public engine::Component, public IVideoAds {
 public:
  static constexpr float kShowTimeout = 5;

  void ShowRewardedVideo() override;
  void ShowRewardedVideo(const std::string& placementName) override;
  bool RewardedVideoAvailability() const override { return rewardedVideoAvailability_; }
  AdsContext* Context() const override;
  Slot<>& onVideoAdsOpenedEvent() override { return opened_; }
  Slot<>& onVideoAdsClosedEvent() override { return closed_; }
  Slot<const std::string&, const std::string&, int32_t>& onVideoAdRewardedEvent() override { return rewarded_; }
  Slot<const std::string&>& onVideoAdShowFailedEvent() override { return showFailed_; }
  std::optional<AdPlacement> GetPlacement(const std::string& placementName) const override;
  bool IsLoading() const override { return Showing; }

  bool Showing = false;
  std::string DynamicUserId;
  bool paused() const { return pause_.paused(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine ShowRoutine();
  clients::AdNetwork& network() const;
  void OnOpened();
  void OnClosed();
  void OnAvailabilityChanged(bool available);
  void OnShowFailed(const clients::AdError& error);

  Slot<> opened_, closed_;
  Slot<const std::string&, const std::string&, int32_t> rewarded_;
  Slot<const std::string&> showFailed_;
  bool rewardedVideoAvailability_ = false;
  GamePause pause_;
  std::vector<std::function<void()>> unsubscribe_;
};
