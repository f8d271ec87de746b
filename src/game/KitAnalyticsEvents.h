#pragma once
// The game's own analytics events, to the product-analytics client of the service kit.
#include "roles/IAnalyticsEvents.h"

class KitAnalyticsEvents final : public IAnalyticsEvents {
 public:
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
};
