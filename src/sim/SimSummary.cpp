/*
 * Turns the rows of a timeline into milestones and prints them. One pass in row order keeps the
 * first time each condition held, so a milestone is only as exact as the spacing of the rows. A
 * time left unset means the run ended first, and printing then says it was not reached within the
 * given hours.
 */
#include "sim/SimSummary.h"

#include <cmath>
#include <cstdio>

#include "world/WorldData.h"

namespace sim {

SimSummary SimSummary::Of(const Timeline& timeline) {
  SimSummary s;
  int32_t level = timeline.empty() ? 1 : timeline.rows().front().level;
  for (const TimelineRow& row : timeline.rows()) {
    // A jump from level 3 to 6 between two rows adds 4, 5 and 6, all with the later row's time.
    // The level of the first row adds nothing.
    for (; level < row.level; ++level) s.levels.push_back({level + 1, row.seconds});
    for (size_t id = 0; id < row.upgrades.size(); ++id)
      if (!s.roomAtMax[id] && row.upgrades[id] >= IncomeRules::kMaxUpgradeLevel) s.roomAtMax[id] = row.seconds;
    if (!s.allRoomsAtMax && row.AllRoomsAtMax()) s.allRoomsAtMax = row.seconds;
  }
  return s;
}

std::optional<double> SimSummary::TimeToLevel(int32_t level) const {
  for (const LevelReached& l : levels)
    if (l.level == level) return l.seconds;
  return std::nullopt;
}

std::string SimSummary::Duration(double seconds) {
  // 7259 s is 120 whole minutes, printed as "2 h 00 min".
  const auto minutes = static_cast<int64_t>(std::floor(seconds / 60));
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%lld h %02lld min", static_cast<long long>(minutes / 60),
                static_cast<long long>(minutes % 60));
  return buffer;
}

void SimSummary::Print(std::ostream& out, double hours) const {
  const std::string never = "not within " + Duration(hours * 3600);
  out << "Player levels:\n";
  if (levels.empty()) out << "  no level gained\n";
  for (const LevelReached& l : levels) out << "  level " << l.level << " after " << Duration(l.seconds) << "\n";
  out << "Rooms at level 30:\n";
  for (size_t id = 0; id < roomAtMax.size(); ++id) {
    char name[32];
    // World data numbers the rooms from 1, the array from 0.
    std::snprintf(name, sizeof name, "%-14s", WorldData::Current().Room(static_cast<int32_t>(id) + 1).name.c_str());
    out << "  " << name << (roomAtMax[id] ? Duration(*roomAtMax[id]) : never) << "\n";
  }
  out << "  every room    " << (allRoomsAtMax ? Duration(*allRoomsAtMax) : never) << "\n";
}

}  // namespace sim
