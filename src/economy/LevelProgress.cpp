#include "economy/LevelProgress.h"

#include "economy/IncomeRules.h"

int32_t LevelProgress::Threshold(int32_t level) { return static_cast<int32_t>(IncomeRules::NeededExp(level)); }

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
