/*
 * Reads the application group from the settings on each call; a missing file, a non-object or a
 * value that is not a string gives the default.
 */
#include "kit/core/KvtConfig.h"

#include "kit/core/KitResources.h"

namespace KvtConfig {

std::string APP_GROUP_ID(const engine::Engine& engine) {
  const auto settings = KitResources::LoadJson(engine, "KvtConfig");
  if (!settings || !settings->is_object()) return DEFAULT_APP_GROUP_ID;
  const auto it = settings->find("appGroupId");
  return it != settings->end() && it->is_string() ? it->get<std::string>() : DEFAULT_APP_GROUP_ID;
}

}  // namespace KvtConfig
