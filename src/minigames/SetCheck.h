#pragma once
// Decides whether a template can be played to its end: it walks every chain from the set's
// first member through every random branch and optional link, and notes each member it would
// reach that is not in the set or not built, each hand-over target an owner lacks, and each
// owner that is not there to hand over. Only what a chain can reach counts; a member that is
// present but never played may be missing its own targets.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "minigames/MiniGameCatalog.h"

struct SetCheckResult {
  bool complete = false;
  std::vector<std::string> chains;   // "26>1>23"; one per branch
  std::vector<std::string> missing;  // what keeps it from being complete, one item each
  std::string ChainText() const;     // the chains joined by " or "
  std::string MissingText() const;   // the items joined by ", "
};

class SetCheck {
 public:
  using IsBuilt = std::function<bool(int32_t id)>;
  // `templateExists` false: the template itself is missing.
  static SetCheckResult Check(const MiniGameCatalog& catalog, int32_t templateId, const IsBuilt& built,
                              bool templateExists = true);
};
