#pragma once
// The game's own events: one event with one text parameter, straight to the product-analytics
// client's single-parameter call (no name cleaning, no reachability, no enable switch, and not
// to attribution). What GameManager.SendFirebaseAnalytics is plugged into.
#include <string>

namespace DirectAnalytics {
void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
}
