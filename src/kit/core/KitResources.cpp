/*
 * Reads a whole file from the Resources folder as text and, on request, parses it as JSON.
 * Failures come back as an empty optional, so callers can fall back to defaults.
 */
#include "kit/core/KitResources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace KitResources {
namespace {

bool PlainName(const std::string& name) {
  // Both kinds of slash are refused on every platform; "a/b" fails, "a..b" passes.
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name != "." && name != "..";
}

}  // namespace

std::optional<std::string> LoadText(const engine::Engine& engine, const std::string& name) {
  if (!PlainName(name)) return std::nullopt;
  std::ifstream in(engine.assetDir() / "Resources" / (name + ".json"), std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<nlohmann::json> LoadJson(const engine::Engine& engine, const std::string& name) {
  auto text = LoadText(engine, name);
  if (!text) return std::nullopt;
  // With exceptions off, bad text gives a discarded value, which differs from a valid JSON null.
  auto parsed = nlohmann::json::parse(*text, nullptr, false);
  if (parsed.is_discarded()) {
    engine::Log::Warning("Resource " + name + " is not JSON");
    return std::nullopt;
  }
  return parsed;
}

}  // namespace KitResources
