/*
 * Passes each game event straight to the static analytics client, keeping no state.
 */
#include "game/KitAnalyticsEvents.h"

#include "kit/analytics/DirectAnalytics.h"

void KitAnalyticsEvents::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  DirectAnalytics::LogEvent(name, parameter, value);
}
