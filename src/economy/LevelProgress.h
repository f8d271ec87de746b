#pragma once
// Experience into levels. A level is due once the experience reaches the whole part of the
// level's needed experience (the same threshold the menu's level-up button shows); what lies
// above the threshold is carried into the next level.
#include <cstdint>
#include <limits>

struct LevelProgress {
  int32_t level = 1;
  int32_t experience = 0;
  int32_t levelsGained = 0;

  // The whole part of NeededExp(level).
  static int32_t Threshold(int32_t level);
  // Adds `gained` experience and takes every due level, at most `maxLevels` of them.
  static LevelProgress Add(int32_t level, int32_t experience, int32_t gained,
                           int32_t maxLevels = std::numeric_limits<int32_t>::max());
};
