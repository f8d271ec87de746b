/*
 * Lets callers show rewarded videos and hear of their outcome without naming the network class.
 * The slots are returned by reference, so callers work on the unit's own rather than a copy.
 */
#pragma once
// The rewarded-video unit as the game sees it.
#include <cstdint>
#include <optional>
#include <string>

#include "kit/ads/AdPlacement.h"
#include "kit/core/Slot.h"

class AdsContext;

class IVideoAds {
 public:
  virtual ~IVideoAds() = default;
  virtual void ShowRewardedVideo() = 0;
  virtual void ShowRewardedVideo(const std::string& placementName) = 0;
  virtual bool RewardedVideoAvailability() const = 0;
  virtual AdsContext* Context() const = 0;
  virtual Slot<>& onVideoAdsOpenedEvent() = 0;
  virtual Slot<>& onVideoAdsClosedEvent() = 0;
  virtual Slot<const std::string&, const std::string&, int32_t>& onVideoAdRewardedEvent() = 0;
  virtual Slot<const std::string&>& onVideoAdShowFailedEvent() = 0;
  // The result can be empty, so test it before reading the reward.
  virtual std::optional<AdPlacement> GetPlacement(const std::string& placementName) const = 0;
  virtual bool IsLoading() const = 0;
};
