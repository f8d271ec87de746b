#pragma once
// Settings of the ad network (asset "ironsource"). The keys are never logged or shown.
#include <string>

#include <nlohmann/json.hpp>

struct IronSourceConfiguration {
  std::string appKeyIos;
  std::string appKeyAndroid;
  bool consent = false;
  bool validIntegration = true;
  bool debugAdapters = true;
  bool pauseGameSound = true;

  const std::string& GetKey() const { return appKeyAndroid; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IronSourceConfiguration, appKeyIos, appKeyAndroid, consent,
                                                validIntegration, debugAdapters, pauseGameSound)
