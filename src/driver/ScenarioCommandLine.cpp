/*
 * Turns each command-line mode into one play-through of a StudioSession and an exit code. A script
 * run parses first, writes the fixtures into the data folder and only then starts the session, so
 * that the game finds them when it loads. The monkey run and the UI listing need no scenario, and
 * the listing works on a ScratchCopy of the data folder. A session that was started is quit before
 * its mode returns; results go to `out` and failures to `err`.
 */
#include "driver/ScenarioCommandLine.h"

#include <fstream>
#include <ostream>
#include <random>
#include <system_error>

#include "driver/Monkey.h"
#include "driver/PrefFixture.h"
#include "driver/ScenarioParser.h"
#include "driver/ScenarioRunner.h"
#include "driver/UiInspector.h"

namespace driver {

namespace {

// A copy of a data folder in a fresh temporary folder, removed when it goes. The listing plays
// the loading sequence, which counts a launch, writes events and saves; none of that may land
// in the player's folder.
class ScratchCopy {
 public:
  // Reports failure through why(), so a caller must test that before using path(). A failed copy
  // leaves path_ set, and the destructor then removes the partial folder.
  explicit ScratchCopy(const std::filesystem::path& original) {
    std::error_code ec;
    const auto base = std::filesystem::temp_directory_path(ec);
    std::random_device random;
    // create_directory returns false without an error when the name is taken, so another random
    // number is tried, up to 16 times. A real error in ec, including one from temp_directory_path,
    // ends the loop at once.
    for (int attempt = 0; attempt < 16 && path_.empty() && !ec; ++attempt) {
      auto candidate = base / ("studio-list-ui-" + std::to_string(random()));
      if (std::filesystem::create_directory(candidate, ec)) path_ = candidate;
    }
    if (path_.empty()) {
      why_ = "cannot make a temporary folder" + (ec ? ": " + ec.message() : std::string());
      return;
    }
    if (!std::filesystem::exists(original, ec)) return;  // a new player: nothing to copy
    // The target already exists, so the contents of the original land directly in path_ and not in
    // a subfolder.
    std::filesystem::copy(original, path_, std::filesystem::copy_options::recursive, ec);
    if (ec) why_ = "cannot copy the data folder " + original.string() + ": " + ec.message();
  }
  ~ScratchCopy() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // Two owners would share one folder, and the first to go would delete it under the other.
  ScratchCopy(const ScratchCopy&) = delete;
  ScratchCopy& operator=(const ScratchCopy&) = delete;

  const std::filesystem::path& path() const { return path_; }
  const std::string& why() const { return why_; }  // "" when the copy is whole

 private:
  std::filesystem::path path_;
  std::string why_;
};

}  // namespace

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

int ScenarioCommandLine::RunMonkey(const StudioSessionOptions& options, double seconds, std::ostream& out,
                                   std::ostream& err) {
  StudioSession session(options);
  Monkey monkey(session, options.seed);
  const auto finding = monkey.Run(std::chrono::duration<double>(seconds));
  session.Quit();
  const std::string seed = std::to_string(options.seed);
  if (!finding) {
    out << "monkey: " << monkey.stepsPlayed() << " steps in " << seconds << " s with seed " << seed
        << ": every promise held\n";
    return 0;
  }
  const std::string scenario = finding->Scenario(options.seed);
  const std::string file = "monkey-finding-" + seed + ".scenario";
  // The temporary stream is closed at the end of this statement, before the file name is printed.
  // The name is relative to the working directory, and a later finding with the same seed
  // overwrites the file.
  std::ofstream(file) << scenario;
  err << "studio: monkey (seed " << seed << ") after " << finding->steps.size() << " steps: " << finding->why
      << "\nthe steps, as a scenario (written to " << file << "):\n"
      << scenario;
  return 1;
}

int ScenarioCommandLine::ListUi(const StudioSessionOptions& options, std::ostream& out, std::ostream& err) {
  // Declared before the session so that it is destroyed after it: the folder goes only once the
  // session no longer uses it.
  const ScratchCopy scratch(options.dataDir);
  if (!scratch.why().empty()) {
    err << "studio: " << scratch.why() << "\n";
    return 1;
  }
  StudioSessionOptions onCopy = options;
  onCopy.dataDir = scratch.path();
  StudioSession session(onCopy);
  const bool loaded = session.RunLoadingSequence();
  out << UiInspector::Listing(session.engine());
  session.Quit();
  if (loaded) return 0;
  err << "studio: the loading sequence did not finish; the listing shows what there was\n";
  return 1;
}

}  // namespace driver
