#pragma once
// Switches of the stand-in clients, read from assets/Resources/clients/<name>.json. A missing
// file gives the defaults quietly; a file that cannot be read gives them with one warning.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace clients {

nlohmann::json LoadClientSettings(const engine::Engine& engine, const std::string& name);

}  // namespace clients
