#pragma once
// The timeline drawn as a PNG with PLplot (its cairo device): money and income per second on a
// log scale against the left axis, the player level as steps against the right one, over
// simulated hours, with a legend.
#include <filesystem>
#include <string>

#include "sim/Timeline.h"

namespace sim {

class TimelineChart {
 public:
  static constexpr int kWidth = 1200, kHeight = 720;

  // "" when written, else why not (an empty timeline, no PNG device, a file not written).
  static std::string Write(const Timeline& timeline, const std::filesystem::path& file, const std::string& title);
};

}  // namespace sim
