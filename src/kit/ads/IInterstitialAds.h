/*
 * Lets callers load and show interstitials and attach callbacks without naming the network class.
 * The slots are returned by reference, so callers work on the unit's own.
 */
#pragma once
// The interstitial unit as the game sees it.
#include <string>

#include "kit/core/Slot.h"

class AdsContext;

class IInterstitialAds {
 public:
  virtual ~IInterstitialAds() = default;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowInterstitial(const std::string& placementName) = 0;
  virtual AdsContext* Context() const = 0;
  // IronSourceInterstitial also invokes this with "Timeout" when a show waits too long.
  virtual Slot<const std::string&>& onInterstitialAdLoadFailedEvent() = 0;
  virtual Slot<const std::string&>& onInterstitialAdShowFailedEvent() = 0;
  virtual Slot<>& onInterstitialAdShowSucceededEvent() = 0;
  virtual Slot<>& onInterstitialAdReadyEvent() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual Slot<>& onInterstitialAdClosedEvent() = 0;
  virtual bool IsLoading() const = 0;
};
