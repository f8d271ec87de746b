#pragma once
// One line per mini-game for QA and CI (studio --list-minigames):
//   ID<TAB>short name<TAB>family<TAB>set=26>1>23<TAB>complete
// or "incomplete: " and what is missing. A set with a random branch shows each chain, joined
// by " or ".
#include <filesystem>
#include <ostream>

class MiniGameListing {
 public:
  // Returns 0, or 1 when the catalogue could not be read (the reason goes to `errors`).
  static int Print(const std::filesystem::path& assetDir, std::ostream& out, std::ostream& errors);
};
