#pragma once
// The game's own analytics events, one string parameter each, straight to product analytics.
#include <string>

#include "engine/core/Log.h"
#include "roles/NullRole.h"

class IAnalyticsEvents {
 public:
  virtual ~IAnalyticsEvents() = default;
  virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
};

// No analytics: the event goes to the log, so a run without the kit still shows what happened.
class NullAnalyticsEvents : public IAnalyticsEvents, public NullRole<NullAnalyticsEvents> {
 public:
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
    engine::Log::Info("Analytics: " + name + " " + parameter + "=" + value);
  }
};
