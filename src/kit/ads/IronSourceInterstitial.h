#pragma once
// The interstitial unit over the ad network. Loads wait for the network service; a show
// request asks for an ad, waits up to 10 seconds of game time for it and shows it. The game is
// paused while the ad is open.
#include <functional>
#include <string>
#include <vector>

#include "clients/adnetwork/AdNetwork.h"
#include "engine/core/Component.h"
#include "kit/ads/GamePause.h"
#include "kit/ads/IInterstitialAds.h"

class IronSourceInterstitial : public engine::Component, public IInterstitialAds {
 public:
  static constexpr float kShowTimeout = 10;

  void LoadInterstitial() override;
  void ShowInterstitial() override;
  void ShowInterstitial(const std::string& placementName) override;
  AdsContext* Context() const override;
  Slot<const std::string&>& onInterstitialAdLoadFailedEvent() override { return loadFailed_; }
  Slot<const std::string&>& onInterstitialAdShowFailedEvent() override { return showFailed_; }
  Slot<>& onInterstitialAdShowSucceededEvent() override { return showSucceeded_; }
  Slot<>& onInterstitialAdReadyEvent() override { return ready_; }
  bool IsInterstitialReady() const override;
  Slot<>& onInterstitialAdClosedEvent() override { return closed_; }
  bool IsLoading() const override { return Showing; }

  bool Showing = false;
  bool paused() const { return pause_.paused(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine LoadWhenAvailable();
  engine::Routine ShowRoutine(std::string placementName);
  clients::AdNetwork& network() const;
  void OnShowFailed(const clients::AdError& error);

  Slot<const std::string&> loadFailed_, showFailed_;
  Slot<> showSucceeded_, clicked_, closed_, ready_, opened_;
  GamePause pause_;
  engine::RoutineHandle deferredLoad_;
  std::vector<std::function<void()>> unsubscribe_;
};
