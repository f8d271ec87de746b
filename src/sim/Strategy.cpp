#include "sim/Strategy.h"

#include <array>

namespace sim {

namespace {

constexpr double kHour = 3600;
constexpr double kPlaySeconds = 30;

const std::array<Strategy, 3>& Table() {
  static const std::array<Strategy, 3> table{{
      // Half a minute a set: a few members of a few seconds each, and the camera moves between.
      {"greedy", true, true, true, true, kPlaySeconds, 0, 0},
      {"save", false, true, false, false, 0, 0, 0},
      // Back every four hours, which the two-hour cap of the offline income already pays in full.
      {"idle", false, false, false, false, 0, 4 * kHour, 60},
  }};
  return table;
}

}  // namespace

const Strategy* Strategy::Find(const std::string& name) {
  for (const Strategy& s : Table())
    if (s.name == name) return &s;
  return nullptr;
}

std::string Strategy::Names() {
  std::string out;
  for (const Strategy& s : Table()) out += (out.empty() ? "" : ", ") + s.name;
  return out;
}

}  // namespace sim
