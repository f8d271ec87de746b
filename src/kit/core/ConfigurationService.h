#pragma once
// Loads the settings asset a service class names (its ServiceConfiguration()) from the packaged
// resources, anew on each call. Settings classes read themselves with nlohmann's from_json.
#include <exception>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "kit/core/Development.h"
#include "kit/core/KitResources.h"
#include "kit/core/PlainService.h"

struct ServiceConfigurationAttribute {
  std::string Name;
};

template <class T>
concept HasServiceConfiguration = requires { { T::ServiceConfiguration() } -> std::convertible_to<ServiceConfigurationAttribute>; };

class ConfigurationService : public PlainService {
 public:
  template <class T, class C>
  std::optional<C> GetConfiguration() const {
    if constexpr (!HasServiceConfiguration<T>) {
      return std::nullopt;
    } else {
      const std::string name = T::ServiceConfiguration().Name;
      engine::Engine* current = engine::Engine::Current();
      auto json = current ? KitResources::LoadJson(*current, name) : std::nullopt;
      if (!json) {
        Development::Log("Could not found " + name + " asset", LOG_ERROR);
        return std::nullopt;
      }
      try {
        return json->template get<C>();
      } catch (const std::exception&) {
        // The message of a parse error may quote the asset: only its name is logged.
        Development::Log("Settings asset " + name + " could not be read", LOG_ERROR);
        return std::nullopt;
      }
    }
  }
};
