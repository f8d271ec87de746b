#pragma once
// Process-wide constants of the kit. The application group is a setting
// ("appGroupId" in Resources/KvtConfig.json).
#include <string>

namespace engine {
class Engine;
}

namespace KvtConfig {
inline constexpr int TEXT_DISPLAY_LIMIT = 20;
inline constexpr const char* DEFAULT_APP_GROUP_ID = "com.kestrune.studio";
std::string APP_GROUP_ID(const engine::Engine& engine);
}  // namespace KvtConfig
