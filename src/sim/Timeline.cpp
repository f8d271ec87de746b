/*
 * Copies the game manager's state into rows and writes the collected rows as CSV. The column order
 * is kept twice, in the header and in the row writer, so both must change together. Failures come
 * back as text, and an empty string means success.
 */
#include "sim/Timeline.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "economy/GameManager.h"

namespace sim {

namespace {

// In the index order of the upgrades. Too few names would still compile and leave null pointers
// for Header to append.
constexpr std::array<const char*, IncomeRules::kRoomCount> kRoomColumns{
    "vocal", "guitar", "piano", "bass", "drum", "storage", "production", "marketing", "hrd", "management"};

std::string Number(double value) {
  // Ten digits keep a year of 31536000 s out of exponent form.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

}  // namespace

TimelineRow TimelineRow::Of(const GameManager& gm, double seconds) {
  TimelineRow row;
  row.seconds = seconds;
  row.money = gm.Money();
  row.incomePerSec = gm.IncreaseMoneyPerSec();
  row.level = gm.Level();
  row.experience = gm.Experience();
  row.fans = gm.FansTotal();
  row.roomsOpen = gm.TotalStudio();
  for (int32_t id = 0; id < IncomeRules::kRoomCount; ++id) row.upgrades[static_cast<size_t>(id)] = gm.UpgradeLevel(id);
  return row;
}

bool TimelineRow::AllRoomsAtMax() const {
  return std::all_of(upgrades.begin(), upgrades.end(), [](int32_t l) { return l >= IncomeRules::kMaxUpgradeLevel; });
}

std::string Timeline::Header() {
  std::string header = "minute,seconds,money,income_per_sec,level,experience,fans,rooms_open";
  for (const char* room : kRoomColumns) header += std::string(",") + room;
  return header;
}

std::string Timeline::WriteCsv(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::trunc);
  if (!out) return "cannot write " + file.string() + ": " + std::strerror(errno);
  out << Header() << "\n";
  for (const TimelineRow& row : rows_) {
    // The minute is cut, not rounded: 119 s gives 1.
    out << static_cast<int64_t>(row.seconds / 60) << ',' << Number(row.seconds) << ',' << row.money.ToString() << ','
        << Number(row.incomePerSec) << ',' << row.level << ',' << row.experience << ',' << Number(row.fans) << ','
        << row.roomsOpen;
    for (int32_t level : row.upgrades) out << ',' << level;
    out << "\n";
  }
  // Closing flushes the buffer, so a full disk is caught by the check below instead of passing
  // unseen in the destructor.
  out.close();
  if (!out) return "cannot write " + file.string() + ": " + std::strerror(errno);
  return "";
}

}  // namespace sim
