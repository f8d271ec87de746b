/*
 * Keeps one receiver and two flags, and turns calls into log records or receiver callbacks.
 * InitSDK has to come before StartSDK, which copies the initialised flag as it stands. Neither
 * SendEvent nor the Deliver methods check the flags; the latter do nothing without a receiver.
 */
#include "clients/attribution/Attribution.h"

#include <nlohmann/json.hpp>

#include "clients/common/EventLog.h"
#include "clients/common/SystemOf.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace clients {

Attribution::Attribution(engine::Engine& engine) : engine_(engine) {}

Attribution& Attribution::Of(engine::Engine& engine) { return SystemOf<Attribution>(engine); }

void Attribution::InitSDK(const std::string& devKey, const std::string& appId, ConversionListener* receiver) {
  // Kept as a raw pointer, even when the key or id is empty. The receiver must stay alive until
  // ClearReceiver or another InitSDK replaces it.
  receiver_ = receiver;
  // Neither the key nor the id is written anywhere.
  initialized_ = !devKey.empty() && !appId.empty();
  if (!initialized_) engine::Log::Error("Attribution client: initialisation without a developer key or app id");
}

void Attribution::StartSDK() {
  // A start before a successful InitSDK leaves this false, and a later InitSDK does not raise it;
  // StartSDK must be called again.
  started_ = initialized_;
  if (started_) engine::Log::Info("Attribution client started");
}

void Attribution::ClearReceiver(const ConversionListener* receiver) {
  // The comparison keeps a departing listener from removing a newer one that has taken its place.
  if (receiver_ == receiver) receiver_ = nullptr;
}

void Attribution::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  nlohmann::json params = nlohmann::json::object();
  for (const auto& [key, value] : values) params[key] = value;
  EventLog::Append(engine_, "attribution",
                   {{"kind", "event"}, {"name", name}, {"params", std::move(params)}, {"started", started_}});
}

void Attribution::AFLog(const std::string& label, const std::string& text) {
  // Conversion data holds campaign and device identifiers: debug only, so no dump shows it.
  engine::Log::Debug("[attribution] " + label + ": " + text);
}

std::map<std::string, std::string> Attribution::CallbackStringToDictionary(const std::string& text) {
  std::map<std::string, std::string> out;
  // With exceptions off, malformed text gives a discarded value and so an empty map.
  const auto parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return out;
  // Strings are taken without their JSON quotes and other values as JSON text: {"a":"x","n":5}
  // gives x and 5.
  for (const auto& [key, value] : parsed.items()) out[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return out;
}

void Attribution::DeliverConversionData(const std::string& data) {
  if (receiver_) receiver_->onConversionDataSuccess(data);
}
void Attribution::DeliverConversionFailure(const std::string& error) {
  if (receiver_) receiver_->onConversionDataFail(error);
}
void Attribution::DeliverAppOpenAttribution(const std::string& data) {
  if (receiver_) receiver_->onAppOpenAttribution(data);
}
void Attribution::DeliverAppOpenAttributionFailure(const std::string& error) {
  if (receiver_) receiver_->onAppOpenAttributionFailure(error);
}

}  // namespace clients
