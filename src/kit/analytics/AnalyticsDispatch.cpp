/*
 * Delivers one event to each analytics service in the container, one after another.
 */
#include "kit/analytics/IAnalytics.h"

#include "kit/core/Bootstrap.h"
#include "kit/core/Development.h"
#include "kit/core/Slot.h"

void DispatchAnalytics(const std::string& eventName, const AnalyticsParams& parameters) {
  Bootstrap* container = Bootstrap::Instance();
  // A missing container counts as having no sinks: the event is logged as an error and dropped,
  // not queued.
  const auto sinks = container ? container->GetRequiredServices<IAnalytics>() : std::vector<IAnalytics*>{};
  if (sinks.empty()) {
    Development::Log("Analytics Service is not available", LOG_ERROR);
    return;
  }
  for (IAnalytics* sink : sinks) {
    // Caught per sink, so one that throws doesn't keep the event from those after it.
    try {
      sink->LogEvent(eventName, parameters);
    } catch (...) {
      Development::Log("Analytics error: " + ExceptionMessage(std::current_exception()), LOG_ERROR);
    }
  }
}
