#pragma once
// Text resources of the kit, loaded by name from assets/Resources/<name>.json. Names are
// plain file names: one that would leave the folder is refused.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace KitResources {
std::optional<std::string> LoadText(const engine::Engine& engine, const std::string& name);
// Missing, refused or not JSON: none (a text that is not JSON also logs one warning).
std::optional<nlohmann::json> LoadJson(const engine::Engine& engine, const std::string& name);
}  // namespace KitResources
