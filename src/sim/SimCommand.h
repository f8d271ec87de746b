#pragma once
// `studio sim --hours H [--strategy NAME] [--seed N] [--out DIR]`: plays the run, writes
// DIR/timeline.csv and DIR/timeline.png, and prints the summary. The game's data folder is
// DIR/data, the simulator's own; the player's save is never read or written.
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "sim/EconomySim.h"

namespace sim {

class SimCommand {
 public:
  static constexpr double kMaxHours = 24 * 365;

  // The options after "sim". False with a message in `error` for a missing, unknown or bad one.
  static bool Parse(const std::vector<std::string>& args, SimConfig& config, std::string& error);
  static std::string Usage();
  // Exit code: 0 when the run was played and its files written, 1 when not, 2 for bad options.
  static int Run(const std::vector<std::string>& args, const std::filesystem::path& assetDir, std::ostream& out,
                 std::ostream& err);
};

}  // namespace sim
