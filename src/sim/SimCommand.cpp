/*
 * Runs the simulator from the command line: Parse fills a SimConfig through a table of option
 * handlers, EconomySim plays it, and the timeline is written as CSV and chart before the summary
 * is printed. Errors and the progress bar go to err and results to out, so the results can be
 * redirected on their own. The exit code is 2 for bad arguments, 1 for a failed run or write, and
 * 0 otherwise.
 */
#include "sim/SimCommand.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <system_error>

#include "economy/BigIntegerFormatter.h"
#include "engine/core/Log.h"
#include "sim/SimSummary.h"
#include "sim/TimelineChart.h"

namespace sim {

namespace {

using Apply = std::function<bool(SimConfig&, const std::string&)>;

// The whole text must be a number: "24h" fails because parsing stops at the h. Writing !(v > 0)
// turns away NaN along with zero and negatives, and the upper bound catches infinity. out is
// untouched on failure.
bool ToHours(const std::string& text, double& out) {
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  if (text.empty() || errno != 0 || *end != '\0' || !(v > 0) || v > SimCommand::kMaxHours) return false;
  out = v;
  return true;
}

// Built on the first call and shared afterwards. Each handler stores its value and returns false
// for a bad one; a new option needs an entry here and a mention in Usage.
const std::map<std::string, Apply>& Options() {
  static const std::map<std::string, Apply> options = {
      {"--hours", [](SimConfig& c, const std::string& v) { return ToHours(v, c.hours); }},
      {"--strategy", [](SimConfig& c, const std::string& v) { return (c.strategy = Strategy::Find(v)) != nullptr; }},
      {"--seed", [](SimConfig& c, const std::string& v) {
         char* end = nullptr;
         errno = 0;
         const unsigned long long n = std::strtoull(v.c_str(), &end, 10);
         // An empty text would parse as 0 with nothing left over, so it needs its own test. A
         // leading minus is refused because strtoull accepts it and wraps, turning -1 into the
         // largest value.
         if (v.empty() || v[0] == '-' || errno != 0 || *end != '\0') return false;
         c.seed = n;
         return true;
       }},
      {"--out", [](SimConfig& c, const std::string& v) {
         c.out = v;
         return !v.empty();
       }},
  };
  return options;
}

// The casts match the %llu and %lld formats whatever types the platform gives the fixed-width
// integers. Speed is hours over CPU time, so 24 h in 2 s prints 12.0; a CPU time of zero prints
// 0.0. A line over 255 characters is cut short.
void PrintHeadline(std::ostream& out, const SimConfig& config, const EconomySim& run, double cpu) {
  char line[256];
  std::snprintf(line, sizeof line,
                "Simulated %.4g h as '%s' (seed %llu) in %.2f s of CPU: %.1f simulated hours per CPU second, %lld frames\n",
                config.hours, config.strategy->name.c_str(), static_cast<unsigned long long>(config.seed), cpu,
                cpu > 0 ? config.hours / cpu : 0.0, static_cast<long long>(run.frames()));
  out << line << "Purchases " << run.bot().purchases() << ", mini-games won " << run.bot().miniGamesWon() << "\n";
}

// Money appears twice, shortened and in full, while the casts drop any fraction from income and
// fans. An empty timeline prints nothing, since back() needs a row.
void PrintFinal(std::ostream& out, const Timeline& timeline) {
  if (timeline.empty()) return;
  const TimelineRow& last = timeline.rows().back();
  out << "At the end: money " << BigIntegerFormatter::FormatWithSuffix(last.money) << " (" << last.money.ToString()
      << "), income " << static_cast<long long>(last.incomePerSec) << "/s, level " << last.level << ", "
      << last.roomsOpen << " rooms open, " << static_cast<long long>(last.fans) << " fans\n";
}

}  // namespace

// Options are taken in pairs from left to right, and a repeated one overrides the earlier. On
// false, config may be half filled, its strategy even null, so it must not be used.
bool SimCommand::Parse(const std::vector<std::string>& args, SimConfig& config, std::string& error) {
  config.strategy = Strategy::Find("greedy");
  bool hours = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const auto it = Options().find(args[i]);
    if (it == Options().end()) {
      error = "unknown option " + args[i];
      return false;
    }
    if (i + 1 >= args.size()) {
      error = args[i] + " needs a value";
      return false;
    }
    // Whatever follows an option is its value, even if it looks like an option: "--out --seed"
    // names a folder "--seed".
    const std::string& value = args[++i];
    if (!it->second(config, value)) {
      error = "bad value for " + it->first + ": " + value;
      if (it->first == "--strategy") error += " (one of " + Strategy::Names() + ")";
      return false;
    }
    hours = hours || it->first == "--hours";
  }
  // Checked last, so a wrong option is reported before missing hours.
  if (!hours) error = "--hours is needed";
  return hours;
}

std::string SimCommand::Usage() {
  return "usage: studio sim --hours H [--strategy " + Strategy::Names() +
         "] [--seed N] [--out DIR]\n"
         "  plays the game headless with a bot; writes DIR/timeline.csv and DIR/timeline.png\n"
         "  (DIR defaults to sim-out; the game's data folder is DIR/data)\n";
}

int SimCommand::Run(const std::vector<std::string>& args, const std::filesystem::path& assetDir, std::ostream& out,
                    std::ostream& err) {
  SimConfig config;
  std::string error;
  if (!Parse(args, config, error)) {
    err << "studio sim: " << error << "\n" << Usage();
    return 2;
  }
  config.assetDir = assetDir;
  engine::Log::SetConsoleEnabled(false);  // the terminal shows the bar and the summary, not the game's log
  // Built only after Parse has succeeded, because the constructor dereferences config.strategy.
  // The simulator keeps its own copy of config; this one still serves the paths and the title
  // below.
  EconomySim run(config, &err);
  if (std::string why = run.Run(); !why.empty()) {
    err << "studio sim: " << why << "\n";
    return 1;
  }
  // Both files go in the parent of the data folder, which the run has created by now.
  const std::filesystem::path csv = config.out / "timeline.csv", png = config.out / "timeline.png";
  if (std::string why = run.timeline().WriteCsv(csv); !why.empty()) {
    err << "studio sim: " << why << "\n";
    return 1;
  }
  char title[128];
  std::snprintf(title, sizeof title, "Studio economy: %s, %.4g h, seed %llu", config.strategy->name.c_str(),
                config.hours, static_cast<unsigned long long>(config.seed));
  // A chart that fails leaves the CSV already written in place, but no summary is printed.
  if (std::string why = TimelineChart::Write(run.timeline(), png, title); !why.empty()) {
    err << "studio sim: " << why << "\n";
    return 1;
  }
  PrintHeadline(out, config, run, run.cpuSeconds());
  SimSummary::Of(run.timeline()).Print(out, config.hours);
  PrintFinal(out, run.timeline());
  out << "Wrote " << csv.string() << " and " << png.string() << "\n";
  return 0;
}

}  // namespace sim
