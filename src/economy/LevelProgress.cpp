#include "economy/LevelProgress.h"

#include "economy/IncomeRules.h"

// Saturated: past level 19,000 or so the experience needed no longer fits 32 bits, and a plain
// cast of such a float is undefined.
int32_t LevelProgress::Threshold(int32_t level) { return IncomeRules::TruncateToInt32(IncomeRules::NeededExp(level)); }

LevelProgress LevelProgress::Add(int32_t level, int32_t experience, int32_t gained, int32_t maxLevels) {
  LevelProgress p{level, experience, 0};
  // Widened, so experience near the 32-bit limit cannot wrap while it is being added.
  int64_t total = static_cast<int64_t>(experience) + gained;
  while (p.levelsGained < maxLevels && Threshold(p.level) > 0 && total >= Threshold(p.level)) {
    total -= Threshold(p.level);
    ++p.level;
    ++p.levelsGained;
  }
  p.experience = total > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                              : static_cast<int32_t>(total);
  return p;
}
