#pragma once
// The main analytics sink over the product-analytics client: event names are cleaned, every
// event carries the device's "NetworkReachability", parameters become the client's typed
// parameters, and each launch counts one session in the user property "kvt_open_session".
// Events that come before the service is enabled are dropped.
#include <string>
#include <vector>

#include "clients/analytics/ProductAnalytics.h"
#include "kit/analytics/FirebaseService.h"
#include "kit/analytics/IAnalytics.h"

class FirebaseAnalyticsService : public FirebaseService, public IAnalytics {
 public:
  static constexpr const char* kvtSession = "kvt_open_session";
  static constexpr const char* PARAM_INTERNET_STATUS = "NetworkReachability";

  bool Enable() const override { return m_isEnable; }
  void SetEnable(bool value) override;

  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, const AnalyticsParams& parameters) override;
  void LogEvent(const std::string& eventName, const std::vector<clients::AnalyticsParameter>& parameters);
  static std::string ValidateFirebaseName(std::string text);

 private:
  std::string ReachabilityName();
  bool m_isEnable = false;
};
