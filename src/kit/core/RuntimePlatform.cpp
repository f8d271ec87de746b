/*
 * Reads the platform number from the settings on each call. Android is the answer when no integer
 * can be found; an integer is not compared with the named values.
 */
#include "kit/core/RuntimePlatform.h"

#include "kit/core/KitResources.h"

namespace RuntimePlatform {

int32_t FromSettings(const engine::Engine& engine) {
  const auto settings = KitResources::LoadJson(engine, "RuntimePlatform");
  if (!settings || !settings->is_object()) return Android;
  const auto it = settings->find("platform");
  return it != settings->end() && it->is_number_integer() ? it->get<int32_t>() : Android;
}

}  // namespace RuntimePlatform
