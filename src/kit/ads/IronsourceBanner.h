#pragma once
// The banner unit over the ad network. The game shows no banners; the unit is there and hears
// the network's banner events. Banners are always requested at the bottom.
#include <functional>
#include <vector>

#include "clients/adnetwork/AdNetwork.h"
#include "engine/core/Component.h"
#include "kit/ads/IBannerAds.h"

class IronsourceBanner : public engine::Component, public IBannerAds {
 public:
  void LoadBanner(BannerPosition position) override;
  void HideBanner() override;
  void ShowBanner() override;
  bool IsLoading() const override { return IsLoading_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine LoadWhenAvailable();
  void Load();
  clients::AdNetwork& network() const;

  bool IsLoading_ = false;
  engine::RoutineHandle deferredLoad_;
  std::vector<std::function<void()>> unsubscribe_;
};
