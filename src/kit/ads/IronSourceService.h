#pragma once
// Starts the ad network once, from the "ironsource" settings, and publishes its status so the
// ad units can hold their loads until the network is up.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "kit/ads/IronSourceConfiguration.h"
#include "kit/core/ConfigurationService.h"
#include "kit/core/IStartup.h"
#include "kit/core/IStatefulService.h"

class IronSourceService : public engine::Component,
                          public IStartup,
                          public IStatefulService,
                          public engine::ApplicationListener {
 public:
  static ServiceConfigurationAttribute ServiceConfiguration() { return {"ironsource"}; }
  static constexpr const char* kAdUnits[] = {"rewardedvideo", "interstitial", "offerwall", "banner"};

  void Startup() override;
  ServiceStatus GetStatus() const override { return ServiceStatus_; }
  void OnApplicationPause(bool paused) override;

  std::optional<IronSourceConfiguration> configuration;

 private:
  ServiceStatus ServiceStatus_ = ServiceStatus::None;
};

// True when the container's network service is up.
bool AdNetworkAvailable();
