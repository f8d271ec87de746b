#pragma once
// A small record the kit keeps about the player on the device.
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "kit/core/ObjectExtensions.h"

struct LocalData {
  std::string fbName;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalData, fbName)

template <>
struct FieldTable<LocalData> {
  static constexpr auto fields() { return std::make_tuple(Field("fbName", &LocalData::fbName)); }
};
