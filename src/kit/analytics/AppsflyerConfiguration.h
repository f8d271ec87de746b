#pragma once
// Settings of the attribution service (asset "appsflyer"). The key is never logged or shown.
#include <string>

#include <nlohmann/json.hpp>

struct AppsflyerConfiguration {
  std::string devKey;
  std::string appId;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AppsflyerConfiguration, devKey, appId)
