#pragma once
// Writes a scenario's pref lines into the save of a data folder before the game first starts,
// the way the game stores its record: a field of the player record as the dump names it goes
// into the stored record ("money" into its own key as decimal text), any other key is a raw
// preferences entry (bool as 1 or 0, as the game stores flags). The game then loads it as any
// save, so its checks on load apply to what a fixture wrote.
#include <filesystem>
#include <string>
#include <vector>

#include "driver/ScenarioStep.h"

namespace driver {

class PrefFixture {
 public:
  // "" when written, else why not; a saved record that cannot be read is left as it is.
  static std::string Write(const std::filesystem::path& dataDir, const std::vector<ScenarioStep>& fixtures);
};

}  // namespace driver
