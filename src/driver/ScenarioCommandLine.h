#pragma once
// What `studio --script FILE` and `studio --list-ui` do, so the app only hands its options over.
// Exit codes: 0 every step held, 1 a step failed (or the game did not load), 2 the scenario
// could not be read.
#include <filesystem>
#include <iosfwd>

#include "driver/StudioSession.h"

namespace driver {

class ScenarioCommandLine {
 public:
  static int RunScript(const StudioSessionOptions& options, const std::filesystem::path& script, std::ostream& out,
                       std::ostream& err);
  // Plays random steps for `seconds` of real time (see Monkey). On a finding, prints why and the
  // scenario that replays it, writes that scenario to monkey-finding-SEED.scenario and returns 1.
  static int RunMonkey(const StudioSessionOptions& options, double seconds, std::ostream& out, std::ostream& err);
  // Runs the loading sequence on a copy of the data folder (the folder itself is only read),
  // then prints the UI tree with paths.
  static int ListUi(const StudioSessionOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace driver
