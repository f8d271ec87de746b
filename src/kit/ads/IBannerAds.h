/*
 * Lets callers load, show and hide a banner without naming its network class.
 */
#pragma once
#include "kit/ads/AdPlacement.h"

class IBannerAds {
 public:
  virtual ~IBannerAds() = default;
  virtual void LoadBanner(BannerPosition position) = 0;
  virtual void HideBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual bool IsLoading() const = 0;
};
