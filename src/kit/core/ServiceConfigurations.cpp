/*
 * Parses the list of service packages and answers whether one may run. Parse keeps the entries it
 * can read and passes over the rest, and IsEnable answers yes wherever the list is silent.
 */
#include "kit/core/ServiceConfigurations.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
  // The sizes must match first, since std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

ServiceConfigurations ServiceConfigurations::Parse(const std::optional<std::string>& text) {
  ServiceConfigurations out;
  // Set before the early returns, so Parse hands back a list even when it is empty.
  out.configs.emplace();
  if (!text) return out;
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    // A list that cannot be read must not switch services off: every package stays enabled.
    engine::Log::Warning("ServiceConfigurations is not a JSON object; every package counts as enabled");
    return out;
  }
  const auto configs = json.find("configs");
  if (configs == json.end() || !configs->is_array()) return out;
  for (const auto& entry : *configs) {
    if (!entry.is_object()) continue;
    ServiceConfiguration c;
    // An entry without a name keeps an empty one and matches nothing, because IsEnable answers for
    // empty names before it searches.
    if (auto n = entry.find("name"); n != entry.end() && n->is_string()) c.name = n->get<std::string>();
    if (auto e = entry.find("enable"); e != entry.end() && e->is_boolean()) c.enable = e->get<bool>();
    out.configs->push_back(std::move(c));
  }
  return out;
}

bool ServiceConfigurations::IsEnable(const std::string& serviceName) const {
  if (serviceName.empty() || !configs) return true;
  // The first match decides; a later entry of the same name has no effect.
  for (const ServiceConfiguration& c : *configs)
    if (EqualsIgnoreCase(c.name, serviceName)) return c.enable;
  return true;
}
