#include "driver/ScenarioCommandLine.h"

#include <ostream>

#include "driver/PrefFixture.h"
#include "driver/ScenarioParser.h"
#include "driver/ScenarioRunner.h"
#include "driver/UiInspector.h"

namespace driver {

int ScenarioCommandLine::RunScript(const StudioSessionOptions& options, const std::filesystem::path& script,
                                   std::ostream& out, std::ostream& err) {
  const ParsedScenario parsed = ScenarioParser::ParseFile(script);
  if (!parsed.ok()) {
    for (const ScenarioError& e : parsed.errors) err << "studio: " << script.string() << ": " << e.Describe() << "\n";
    return 2;
  }
  if (std::string why = PrefFixture::Write(options.dataDir, parsed.fixtures); !why.empty()) {
    err << "studio: " << script.string() << ": " << why << "\n";
    return 1;
  }
  StudioSession session(options);
  ScenarioRunner runner(session);
  runner.onNote = [&out](const std::string& note) { out << "scenario: " << note << "\n"; };
  const ScenarioOutcome outcome = runner.Run(parsed);
  session.Quit();
  if (!outcome.ok) {
    err << "studio: " << script.string() << ": " << outcome.Describe() << "\n";
    return 1;
  }
  out << "scenario: " << script.filename().string() << ": " << outcome.Describe() << "\n";
  return 0;
}

int ScenarioCommandLine::ListUi(const StudioSessionOptions& options, std::ostream& out, std::ostream& err) {
  StudioSession session(options);
  const bool loaded = session.RunLoadingSequence();
  out << UiInspector::Listing(session.engine());
  session.Quit();
  if (loaded) return 0;
  err << "studio: the loading sequence did not finish; the listing shows what there was\n";
  return 1;
}

}  // namespace driver
