#pragma once
// Reads scenario text: one command per line, '#' starts a comment (at the start of a line or
// after a space, outside double quotes). Words may be double-quoted to hold spaces; inside
// quotes a backslash escapes a quote, a backslash or n (a line break). Every bad line is
// reported, so a writer sees all mistakes at once. Fixtures (pref) come before every other step.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "driver/ScenarioStep.h"

namespace driver {

struct ScenarioError {
  int line = 0;  // 0: the file itself
  std::string message;
  std::string Describe() const;  // "line 7: ..."
};

struct ParsedScenario {
  std::vector<ScenarioStep> fixtures;  // the pref lines, written before the game starts
  std::vector<ScenarioStep> steps;
  std::vector<ScenarioError> errors;
  bool ok() const { return errors.empty(); }
};

class ScenarioParser {
 public:
  static ParsedScenario Parse(std::string_view text);
  static ParsedScenario ParseFile(const std::filesystem::path& file);
  // The names a scenario writes for the commands ("tap-world").
  static const char* CommandName(ScenarioCommand command);
};

}  // namespace driver
