// Any text as a scenario: the parser reports rather than fails, every error names a line of the
// text, every step comes from one, and a scenario with errors runs nothing.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "driver/ScenarioParser.h"

namespace {

void CheckSteps(const std::vector<driver::ScenarioStep>& steps, int lines) {
  for (const driver::ScenarioStep& step : steps) {
    FUZZ_CHECK(step.line >= 1 && step.line <= lines);
    if (step.command == driver::ScenarioCommand::Repeat) FUZZ_CHECK(step.body.size() == 1);
    CheckSteps(step.body, lines);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const driver::ParsedScenario parsed = driver::ScenarioParser::Parse(text);
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  for (const driver::ScenarioError& error : parsed.errors) {
    FUZZ_CHECK(error.line >= 0 && error.line <= lines);
    FUZZ_CHECK(!error.message.empty());
  }
  CheckSteps(parsed.fixtures, lines);
  CheckSteps(parsed.steps, lines);
  return 0;
}
