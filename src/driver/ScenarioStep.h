#pragma once
// One parsed line of a scenario: the command, its arguments as written, and where it stood.
#include <string>
#include <vector>

namespace driver {

enum class ScenarioCommand {
  Wait,
  Frames,
  Tap,
  TapWorld,
  Drag,
  Back,
  Pause,
  Resume,
  Clock,
  Restart,
  ExpectText,
  ExpectState,
  ExpectVisible,
  ExpectHidden,
  Dump,
  Screenshot,
};

struct ScenarioStep {
  int line = 0;                   // 1-based line in the scenario file
  ScenarioCommand command = ScenarioCommand::Frames;
  std::string text;               // the line as written, without its comment
  std::vector<std::string> args;  // unquoted words; expect-text: PATH then TEXT
  double number = 0;              // wait/drag/clock: seconds; frames: the count
};

}  // namespace driver
