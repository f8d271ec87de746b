#pragma once
// One parsed line of a scenario: the command, its arguments as written, and where it stood.
#include <string>
#include <vector>

namespace driver {

enum class ScenarioCommand {
  Wait,
  WaitUntil,
  Frames,
  Tap,
  TapWorld,
  Hold,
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
  ExpectWorld,
  ExpectEvent,
  ExpectNoEvent,
  ExpectRecord,
  Repeat,
  MiniGame,
  Pref,
  Dump,
  Screenshot,
};

struct ScenarioStep {
  int line = 0;                   // 1-based line in the scenario file
  ScenarioCommand command = ScenarioCommand::Frames;
  std::string text;               // the line as written, without its comment
  std::vector<std::string> args;  // unquoted words; expect-text: PATH then TEXT
  // wait/hold/drag/clock/wait-until: seconds; frames/repeat: the count; minigame: the set's id
  double number = 0;
  std::vector<ScenarioStep> body;  // repeat: the one step it plays
};

}  // namespace driver
