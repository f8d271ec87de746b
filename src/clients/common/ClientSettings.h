#pragma once
// Switches of the stand-in clients, read from assets/Resources/clients/<name>.json. A missing
// file gives the defaults quietly; a file that cannot be read gives them with one warning, and
// so does each field of the wrong type: a settings file never stops a client from starting.
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace clients {

nlohmann::json LoadClientSettings(const engine::Engine& engine, const std::string& name);

void WarnWrongSettingType(const std::string& client, const char* key, const char* wanted);

// The field `key` of the settings of `client`, or `fallback` when it is missing or of the wrong
// type (a text, a whole number, a number a float holds).
template <class T>
T SettingOr(const nlohmann::json& settings, const std::string& client, const char* key, T fallback) {
  const auto it = settings.find(key);
  if (it == settings.end()) return fallback;
  if constexpr (std::is_same_v<T, std::string>) {
    if (it->is_string()) return it->template get<std::string>();
    WarnWrongSettingType(client, key, "a text");
  } else if constexpr (std::is_integral_v<T>) {
    if (it->is_number_integer() && it->template get<long long>() >= std::numeric_limits<T>::min() &&
        it->template get<long long>() <= std::numeric_limits<T>::max())
      return it->template get<T>();
    WarnWrongSettingType(client, key, "a whole number");
  } else {
    static_assert(std::is_floating_point_v<T>);
    if (it->is_number() && std::fabs(it->template get<double>()) <= std::numeric_limits<T>::max())
      return it->template get<T>();
    WarnWrongSettingType(client, key, "a number");
  }
  return fallback;
}

}  // namespace clients
