/*
 * Turns kit events into product-analytics calls. The overload that takes AnalyticsParams converts
 * the values and passes them to the typed overload, or to the name-only one when there are none;
 * those two check Enable() and add the network state. Each overload logs what is thrown while it
 * works instead of passing it to the caller, so a failed event does not stop the game code that
 * sent it.
 */
#include "kit/analytics/FirebaseAnalyticsService.h"

#include <exception>
#include <limits>

#include "clients/common/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "kit/core/Development.h"
#include "kit/core/DoOnMainThread.h"
#include "kit/core/Slot.h"

namespace {

// Raises the stored count, saves it and then reports it as text: a stored 4 becomes 5 and goes out
// as "5".
void CountSession(engine::Engine& engine) {
  // A counter already at the top stays there rather than wrapping to a negative count.
  const int stored = engine::PlayerPrefs::GetInt(FirebaseAnalyticsService::kvtSession);
  const int count = stored == std::numeric_limits<int>::max() ? stored : stored + 1;
  engine::PlayerPrefs::SetInt(FirebaseAnalyticsService::kvtSession, count);
  engine::PlayerPrefs::Save();
  clients::ProductAnalytics::Of(engine).SetUserProperty(FirebaseAnalyticsService::kvtSession, std::to_string(count));
}

}  // namespace

void FirebaseAnalyticsService::SetEnable(bool value) {
  // Set before the LogEvent call below, which would drop its event while the flag is still false.
  m_isEnable = value;
  if (!value) return;
  ServiceStatus_ = ServiceStatus::Available;
  clients::ProductAnalytics::Of(engine()).SetAnalyticsCollectionEnabled(true);
  KitLog("Enabling FIREBASE ANALYTIC.", LOG_INFO);
  LogEvent("fb_analytics_initialize");
  engine::Engine* owner = &engine();
  const uint64_t generation = owner->generation();
  // The queued work may run after the engine has been replaced or restarted. The pointer is
  // compared with the current engine first, so generation() is read only on an engine that still
  // exists.
  DoOnMainThread::QueueOnMainThread([owner, generation] {
    if (engine::Engine::Current() == owner && owner->generation() == generation) CountSession(*owner);
  });
}

// Works on its own copy: "song-end now" becomes "song_end_now". Other characters and the length
// stay as they are.
std::string FirebaseAnalyticsService::ValidateFirebaseName(std::string text) {
  for (char& c : text)
    if (c == ' ' || c == '-') c = '_';
  return text;
}

std::string FirebaseAnalyticsService::ReachabilityName() {
  return clients::ReachabilityName(clients::Device::Of(engine()).reachability());
}

void FirebaseAnalyticsService::LogEvent(const std::string& eventName) {
  try {
    const std::string name = ValidateFirebaseName(eventName);
    if (!Enable()) return;
    clients::ProductAnalytics::Of(engine()).LogEvent(name, PARAM_INTERNET_STATUS, ReachabilityName());
  } catch (...) {
    KitLog("Firebase LogEvent Exception:" + ExceptionMessage(std::current_exception()), LOG_ERROR);
  }
}

void FirebaseAnalyticsService::LogEvent(const std::string& eventName, const AnalyticsParams& parameters) {
  try {
    const std::string name = ValidateFirebaseName(eventName);
    if (parameters.empty()) {
      // The callee cleans the name again, which changes nothing because no space or hyphen is
      // left.
      LogEvent(name);
      return;
    }
    std::vector<clients::AnalyticsParameter> typed;
    for (const auto& [key, value] : parameters) {
      // An absent value costs only its own parameter. If all are absent, the event still goes out
      // with just the network state.
      if (IsAbsent(value)) {
        KitLog("Parameter " + key + " is null", LOG_WARNING);
        continue;
      }
      const std::string cleanKey = ValidateFirebaseName(key);
      // Integers and doubles keep their numeric type; a value of another kind is sent as text.
      if (const auto* i64 = std::get_if<int64_t>(&value)) {
        typed.push_back({cleanKey, *i64});
      } else if (const auto* f = std::get_if<double>(&value)) {
        typed.push_back({cleanKey, *f});
      } else {
        typed.push_back({cleanKey, AnalyticsText(value)});
      }
    }
    LogEvent(name, typed);
  } catch (...) {
    KitLog("Firebase LogEvent Exception:" + ExceptionMessage(std::current_exception()), LOG_ERROR);
  }
}

void FirebaseAnalyticsService::LogEvent(const std::string& eventName,
                                        const std::vector<clients::AnalyticsParameter>& parameters) {
  try {
#ifndef NDEBUG
    // Comes before the Enable() check, so debug builds also show events that are then dropped.
    KitLog(eventName, LOG_INFO);
#endif
    const std::string name = ValidateFirebaseName(eventName);
    if (!Enable()) return;
    // The caller's list is const, so the network state is appended to a copy, as the last
    // parameter.
    std::vector<clients::AnalyticsParameter> withReachability = parameters;
    withReachability.push_back({PARAM_INTERNET_STATUS, ReachabilityName()});
    clients::ProductAnalytics::Of(engine()).LogEvent(name, withReachability);
  } catch (...) {
    KitLog("Firebase LogEvent Exception:" + ExceptionMessage(std::current_exception()), LOG_ERROR);
  }
}
