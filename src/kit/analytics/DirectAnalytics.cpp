/*
 * Sends one event with a single text parameter to the current engine's client, or drops it when
 * there is no current engine.
 */
#include "kit/analytics/DirectAnalytics.h"

#include "clients/analytics/ProductAnalytics.h"
#include "engine/core/Engine.h"

namespace DirectAnalytics {

void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  if (engine::Engine* current = engine::Engine::Current())
    clients::ProductAnalytics::Of(*current).LogEvent(name, parameter, value);
}

}  // namespace DirectAnalytics
