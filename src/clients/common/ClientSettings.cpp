/*
 * Loads a client's settings as a JSON object, falling back to an empty one so that SettingOr finds
 * no key and returns its fallbacks.
 */
#include "clients/common/ClientSettings.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace clients {

nlohmann::json LoadClientSettings(const engine::Engine& engine, const std::string& name) {
  const auto path = engine.assetDir() / "Resources" / "clients" / (name + ".json");
  std::ifstream in(path);
  if (!in) return nlohmann::json::object();
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
  // Valid JSON such as [1,2] is refused too, because callers look fields up by name, which needs
  // an object.
  if (parsed.is_discarded() || !parsed.is_object()) {
    engine::Log::Warning("Client settings " + name + " could not be read; using defaults");
    return nlohmann::json::object();
  }
  return parsed;
}

void WarnWrongSettingType(const std::string& client, const char* key, const char* wanted) {
  engine::Log::Warning("Client settings " + client + ": \"" + key + "\" is not " + wanted + "; using the default");
}

}  // namespace clients
