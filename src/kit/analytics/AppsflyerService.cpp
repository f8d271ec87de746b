/*
 * Starts attribution from the settings and forwards kit events to the client as text. Startup
 * loads the settings, calls the Init of the injected variant and publishes the status. Device
 * variants start the client with this object as callback receiver, while editor variants override
 * Init and both LogEvent forms so that these only write to the log.
 */
#include "kit/analytics/AppsflyerService.h"

#include <map>

#include "engine/core/Engine.h"
#include "kit/core/Bootstrap.h"
#include "kit/core/Development.h"

clients::Attribution& AppsflyerService::client() { return clients::Attribution::Of(engine()); }

void AppsflyerService::Startup() {
  auto* configurations = Bootstrap::GetService<ConfigurationService>();
  if (configurations) configuration = configurations->GetConfiguration<AppsflyerService, AppsflyerConfiguration>();
  if (configuration) {
    Init(configuration->devKey, configuration->appId);
    ServiceStatus_ = ServiceStatus::Available;
  } else {
    ServiceStatus_ = ServiceStatus::Unvailable;
    KitLog("Appsflyer initializing is failed. Configuration not found.", LOG_ERROR);
  }
  // Sent after success and failure alike, so a listener has to read the status to tell them apart.
  Bootstrap::OnServiceUpdate(this);
}

void AppsflyerService::OnDestroy() {
  // InitSDK was given a pointer to this object, so it has to be withdrawn before the object is
  // destroyed.
  if (auto* attribution = engine().Get<clients::Attribution>()) attribution->ClearReceiver(this);
}

// An event without parameters still carries a count of one.
void AppsflyerService::LogEvent(const std::string& eventName) { client().SendEvent(eventName, {{"af_count", "1"}}); }

void AppsflyerService::LogEvent(const std::string& eventName, const AnalyticsParams& parameters) {
  // The map sorts by key and keeps the last value of a repeated key, so the order of the
  // parameters is lost here.
  std::map<std::string, std::string> values;
  // Level 3 with an absent song_id is sent as level "3" alone.
  for (const auto& [key, value] : parameters)
    if (!IsAbsent(value)) values[key] = AnalyticsText(value);
  client().SendEvent(eventName, values);
}

void AppsflyerService::onConversionDataSuccess(const std::string& conversionData) {
  client().AFLog("onConversionDataSuccess", conversionData);
  (void)clients::Attribution::CallbackStringToDictionary(conversionData);
}

void AppsflyerService::onConversionDataFail(const std::string& error) { client().AFLog("onConversionDataFail", error); }

void AppsflyerService::onAppOpenAttribution(const std::string& attributionData) {
  client().AFLog("onAppOpenAttribution", attributionData);
  (void)clients::Attribution::CallbackStringToDictionary(attributionData);
}

void AppsflyerService::onAppOpenAttributionFailure(const std::string& error) {
  client().AFLog("onAppOpenAttributionFailure", error);
}

void AppsflyerDeviceService::Init(const std::string& devKey, const std::string& appId) {
  // The receiver is registered before the start, so it is in place for callbacks the start brings
  // about. The session event follows once the client is running.
  client().InitSDK(devKey, appId, this);
  client().StartSDK();
  IsInitialized_ = true;
  LogEvent("af_open_session");
}

// Startup still sets the status to Available afterwards, though IsInitialized_ stays false.
void AppsflyerEditorService::Init(const std::string&, const std::string&) { LogEvent("af_open_session"); }

void AppsflyerEditorService::LogEvent(const std::string& eventName) {
  Development::Log("[Editor] LogEvent " + eventName, LOG_INFO);
}

void AppsflyerEditorService::LogEvent(const std::string&, const AnalyticsParams& parameters) {
  std::string line = "[Editor] LogEvent params: ";
  // Absent values are not skipped here: level 3 and an absent song_id print as "level=3, song_id=,
  // ".
  for (const auto& [key, value] : parameters) line += key + "=" + AnalyticsText(value) + ", ";
  Development::Log(line, LOG_INFO);
}
