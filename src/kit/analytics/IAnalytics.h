#pragma once
// An analytics sink: every kit event goes to each one in the container, in container order.
#include <string>

#include "kit/analytics/AnalyticsValue.h"

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void LogEvent(const std::string& eventName, const AnalyticsParams& parameters) = 0;
};

// Hands the event to every sink; with none, logs "Analytics Service is not available" and the
// event is lost.
void DispatchAnalytics(const std::string& eventName, const AnalyticsParams& parameters);
