#pragma once
// The milestones of a run read off its timeline: when each player level was first reached,
// when each room first stood at level 30, and when all of them did.
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/Timeline.h"

namespace sim {

struct LevelReached {
  int32_t level = 1;
  double seconds = 0;
};

struct SimSummary {
  std::vector<LevelReached> levels;  // 2 and up, in order
  std::array<std::optional<double>, IncomeRules::kRoomCount> roomAtMax;
  std::optional<double> allRoomsAtMax;

  static SimSummary Of(const Timeline& timeline);
  // The first time `level` was reached; nothing when it was not.
  std::optional<double> TimeToLevel(int32_t level) const;
  void Print(std::ostream& out, double hours) const;

  // "3 h 12 min" (whole minutes, rounded down).
  static std::string Duration(double seconds);
};

}  // namespace sim
