#pragma once
// The platform values the injection descriptors name. The running platform is a setting
// ("platform" in Resources/RuntimePlatform.json); the desktop build runs as Android because
// the stand-in clients speak the Android clients' calls.
#include <cstdint>

namespace engine {
class Engine;
}

namespace RuntimePlatform {
inline constexpr int32_t OSXEditor = 0;
inline constexpr int32_t WindowsEditor = 7;
inline constexpr int32_t IPhonePlayer = 8;
inline constexpr int32_t Android = 11;

int32_t FromSettings(const engine::Engine& engine);
}  // namespace RuntimePlatform
