#pragma once
// The attribution service: starts the attribution client, reports the app opening, receives
// the install-conversion callbacks and forwards every kit event to the client as a text map.
// One platform variant is injected; they all read the "appsflyer" settings asset.
#include <optional>
#include <string>

#include "clients/attribution/Attribution.h"
#include "engine/core/Component.h"
#include "kit/analytics/AppsflyerConfiguration.h"
#include "kit/analytics/IAnalytics.h"
#include "kit/core/ConfigurationService.h"
#include "kit/core/IStartup.h"
#include "kit/core/IStatefulService.h"

class IAppsflyerService {
 public:
  virtual ~IAppsflyerService() = default;
  virtual void Init(const std::string& devKey, const std::string& appId) = 0;
  virtual void AppsFlyerTrackerCallbacks() = 0;
};

class AppsflyerService : public engine::Component,
                         public IAppsflyerService,
                         public IAnalytics,
                         public IStatefulService,
                         public IStartup,
                         public clients::ConversionListener {
 public:
  static ServiceConfigurationAttribute ServiceConfiguration() { return {"appsflyer"}; }

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, const AnalyticsParams& parameters) override;
  void Startup() override;
  ServiceStatus GetStatus() const override { return ServiceStatus_; }
  bool IsInitialized() const { return IsInitialized_; }

  std::optional<AppsflyerConfiguration> configuration;

 protected:
  void OnDestroy() override;
  clients::Attribution& client();
  ServiceStatus ServiceStatus_ = ServiceStatus::None;
  bool IsInitialized_ = false;
};

// The phone variants: the client is initialised with this service as its callback receiver.
class AppsflyerDeviceService : public AppsflyerService {
 public:
  void Init(const std::string& devKey, const std::string& appId) override;
};

class AppsflyerAndroidService : public AppsflyerDeviceService {
 public:
  void AppsFlyerTrackerCallbacks() override { LogEvent("af_android_conversion"); }
};

class AppsflyerIosService : public AppsflyerDeviceService {
 public:
  void AppsFlyerTrackerCallbacks() override { LogEvent("af_ios_conversion"); }
};

// The editor variants make no client call: they only log what they would send.
class AppsflyerEditorService : public AppsflyerService {
 public:
  void Init(const std::string& devKey, const std::string& appId) override;
  void AppsFlyerTrackerCallbacks() override { LogEvent("af_editor_conversion"); }
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, const AnalyticsParams& parameters) override;
};

class AppsflyerMacService : public AppsflyerEditorService {};
class AppsflyerWindowsService : public AppsflyerEditorService {};
