#pragma once
// What the simulated studio looked like, one row per simulated minute, and its CSV form.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "economy/BigInteger.h"
#include "economy/IncomeRules.h"

class GameManager;

namespace sim {

struct TimelineRow {
  double seconds = 0;  // simulated time since the start of the run
  BigInteger money;
  float incomePerSec = 0;  // what the payout pays per second, songs and level multiplier included
  int32_t level = 1;
  int32_t experience = 0;
  float fans = 0;
  int32_t roomsOpen = 0;
  std::array<int32_t, IncomeRules::kRoomCount> upgrades{};

  // The record as the game manager holds it now.
  static TimelineRow Of(const GameManager& gm, double seconds);
  bool AllRoomsAtMax() const;
};

class Timeline {
 public:
  void Add(TimelineRow row) { rows_.push_back(std::move(row)); }
  const std::vector<TimelineRow>& rows() const { return rows_; }
  bool empty() const { return rows_.empty(); }

  // The header line of the CSV (no newline).
  static std::string Header();
  // "" when written, else why not.
  std::string WriteCsv(const std::filesystem::path& file) const;

 private:
  std::vector<TimelineRow> rows_;
};

}  // namespace sim
