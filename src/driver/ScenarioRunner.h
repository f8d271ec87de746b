#pragma once
// Plays a parsed scenario on a game session, step by step, and stops at the first step that
// does not hold, naming its line and why.
//
// Paths of dump and screenshot files are taken as written (relative to the working folder).
// screenshot needs a window; headless it is skipped with a note, so one scenario serves both.
// wait-until is the one step paced by real time (sockets and worker threads move on their own);
// every other step runs frames of game time as fast as they come.
#include <functional>
#include <string>
#include <vector>

#include "driver/ScenarioParser.h"
#include "driver/ScenarioStep.h"

namespace driver {

class GameSession;

struct ScenarioOutcome {
  bool ok = true;
  int line = 0;          // of the failed step (0: the scenario could not be read)
  std::string step;      // the failed line as written
  std::string why;
  int stepsHeld = 0;
  std::string Describe() const;  // "line 12: tap Canvas/Menu/Hire: 'Canvas/Menu/Hire' is not shown"
};

class ScenarioRunner {
 public:
  explicit ScenarioRunner(GameSession& session) : session_(session) {}

  // Told about notes worth showing (a skipped screenshot, a written dump).
  std::function<void(const std::string&)> onNote;

  ScenarioOutcome Run(const ParsedScenario& scenario);
  ScenarioOutcome Run(const std::vector<ScenarioStep>& steps);
  // One step; "" when it held, else why not.
  std::string Execute(const ScenarioStep& step);

 private:
  std::string Wait(double seconds);
  std::string WaitUntil(const ScenarioStep& step);
  std::string Frames(int count);
  std::string Tap(const std::string& path);
  std::string TapWorld(const std::string& name);
  std::string Hold(const ScenarioStep& step);
  std::string Drag(const ScenarioStep& step);
  std::string ExpectText(const std::string& path, const std::string& text);
  std::string ExpectState(const std::string& state);
  std::string ExpectShown(const std::string& path, bool visible);
  std::string ExpectWorld(const ScenarioStep& step);
  std::string ExpectEvent(const ScenarioStep& step, bool wanted);
  std::string ExpectRecord(const std::string& key, const std::string& value);
  std::string Repeat(const ScenarioStep& step);
  std::string Dump(const std::string& file);
  std::string Screenshot(const std::string& file);
  void Note(const std::string& text);

  GameSession& session_;
};

}  // namespace driver
