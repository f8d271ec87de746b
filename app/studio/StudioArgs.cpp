/*
 * Turns the command line into the fields of StudioArgs and says where the data folder is. Parse
 * looks each argument up in one table, whose rows say whether a value follows and how to check and
 * store it. Rules that involve several options are tested after the loop, so the order on the
 * command line does not matter. After a false result some fields may already have changed, so the
 * object should not be used.
 */
#include "StudioArgs.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace {

// Accepts a whole decimal number within min and max, both included, and leaves out alone on
// failure. "12x" fails because end stops at the x, and "abc" fails because end stays at the start.
bool ToInt(const std::string& text, long long min, long long max, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtoll reports overflow through errno but does not clear it on success, so an old value would
  // make a good number look bad.
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < min || v > max) return false;
  out = v;
  return true;
}

// "http(s)://host[:port]" and nothing after it but a slash: only the server changes, never the path.
bool IsStemBase(const std::string& v) {
  const auto scheme = v.find("://");
  if (scheme == std::string::npos) return false;
  const std::string name = v.substr(0, scheme);
  if (name != "http" && name != "https") return false;
  std::string rest = v.substr(scheme + 3);
  // Just one trailing slash is forgiven; a second one stays in the text and is refused below.
  if (!rest.empty() && rest.back() == '/') rest.pop_back();
  return !rest.empty() && rest.find_first_of("/?#@ \t") == std::string::npos;
}

// One row of the table. apply stores the value and returns whether it was acceptable; for an
// option without a value it gets an empty string.
struct Option {
  bool takesValue;
  std::function<bool(StudioArgs&, const std::string&)> apply;
};

const std::map<std::string, Option>& Options() {
  // Built on the first call and shared by later ones. Parse depends on that, since it compares an
  // iterator from one call with end() from another.
  static const std::map<std::string, Option> options = {
      {"--headless", {false, [](StudioArgs& a, const std::string&) { return a.headless = true; }}},
      {"--help", {false, [](StudioArgs& a, const std::string&) { return a.help = true; }}},
      {"--data-dir", {true, [](StudioArgs& a, const std::string& v) {
         a.dataDir = v;
         return !v.empty();
       }}},
      {"--seed", {true, [](StudioArgs& a, const std::string& v) {
         long long n = 0;
         // The seed field is unsigned, but the text goes through a signed number, so the upper
         // half of its range cannot be given.
         if (!ToInt(v, 0, INT64_MAX, n)) return false;
         a.seed = static_cast<uint64_t>(n);
         // An assignment on purpose: it records that the seed was given and returns true for
         // success. The flag rows use the same form.
         return a.seedGiven = true;
       }}},
      {"--frames", {true, [](StudioArgs& a, const std::string& v) {
         long long n = 0;
         if (!ToInt(v, 1, 100000000, n)) return false;
         a.frames = static_cast<int>(n);
         return true;
       }}},
      {"--screenshot", {true, [](StudioArgs& a, const std::string& v) {
         a.screenshot = v;
         return !v.empty();
       }}},
      {"--script", {true, [](StudioArgs& a, const std::string& v) {
         a.script = v;
         return !v.empty();
       }}},
      {"--monkey", {true, [](StudioArgs& a, const std::string& v) {
         long long n = 0;
         if (!ToInt(v, 1, 1000000000, n)) return false;
         // At least 1 by the check above, so a monkey value of 0 can stand for "not asked for"
         // everywhere else.
         a.monkey = static_cast<double>(n);
         return true;
       }}},
      {"--clock-start", {true, [](StudioArgs& a, const std::string& v) {
         const auto start = driver::ClockStart::Parse(v);
         if (start) a.clockStart = *start;
         return start.has_value();
       }}},
      {"--stem-base", {true, [](StudioArgs& a, const std::string& v) {
         a.stemBase = v;
         return IsStemBase(v);
       }}},
      {"--stats", {true, [](StudioArgs& a, const std::string& v) {
         a.stats = v;
         return !v.empty();
       }}},
      {"--export-save", {true, [](StudioArgs& a, const std::string& v) {
         a.exportSave = v;
         return !v.empty();
       }}},
      {"--import-save", {true, [](StudioArgs& a, const std::string& v) {
         a.importSave = v;
         return !v.empty();
       }}},
      {"--list-ui", {false, [](StudioArgs& a, const std::string&) { return a.listUi = true; }}},
      {"--list-minigames", {false, [](StudioArgs& a, const std::string&) { return a.listMiniGames = true; }}},
      {"--width", {true, [](StudioArgs& a, const std::string& v) {
         long long n = 0;
         if (!ToInt(v, 64, 8192, n)) return false;
         a.width = static_cast<int>(n);
         return a.sizeGiven = true;
       }}},
      {"--height", {true, [](StudioArgs& a, const std::string& v) {
         long long n = 0;
         if (!ToInt(v, 64, 8192, n)) return false;
         a.height = static_cast<int>(n);
         return a.sizeGiven = true;
       }}},
  };
  return options;
}

}  // namespace

// Options may repeat, and the last one wins: "--seed 1 --seed 2" leaves 2. Parsing stops at the
// first problem, with its message in error.
bool StudioArgs::Parse(const std::vector<std::string>& args, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    auto it = Options().find(args[i]);
    if (it == Options().end()) {
      error = "unknown option " + args[i];
      return false;
    }
    std::string value;
    if (it->second.takesValue) {
      if (i + 1 >= args.size()) {
        error = args[i] + " needs a value";
        return false;
      }
      // The next argument is taken as it is, even if it looks like an option, and stepping i keeps
      // the loop from reading it again.
      value = args[++i];
    }
    if (!it->second.apply(*this, value)) {
      error = "bad value for " + it->first + ": " + value;
      return false;
    }
  }
  if (!screenshot.empty() && headless) {
    error = "--screenshot needs a window (leave out --headless)";
    return false;
  }
  if (monkey > 0 && (!script.empty() || listUi)) {
    error = "--monkey plays on its own: leave out --script and --list-ui";
    return false;
  }
  if (!exportSave.empty() && !importSave.empty()) {
    error = "--export-save and --import-save go one at a time";
    return false;
  }
  // A start of Now counts as no request. Any other start is accepted only together with one of the
  // modes that main hands to the driver.
  if (clockStart.kind != driver::ClockStart::Kind::Now && script.empty() && !listUi && monkey == 0) {
    error = "--clock-start needs --script, --list-ui or --monkey";
    return false;
  }
  return true;
}

// Written by hand apart from the table, so a new row needs a change here too. The sim line is a
// command that main takes out before Parse runs.
std::string StudioArgs::Usage() {
  return "usage: studio [--headless] [--data-dir DIR] [--seed N] [--frames N [--screenshot FILE]]\n"
         "              [--width W --height H] [--script FILE] [--list-ui] [--list-minigames]\n"
         "              [--clock-start YYYY-MM-DDTHH:MM:SSZ|saved] [--stem-base http://HOST:PORT]\n"
         "              [--monkey SECONDS] [--stats FILE]\n"
         "       studio sim --hours H [--strategy greedy|save|idle] [--seed N] [--out DIR]\n"
         "       studio [--data-dir DIR] --export-save FILE | --import-save FILE\n";
}

// The first match wins: the given folder, XDG_DATA_HOME, HOME, then the temporary folder. With
// only HOME=/home/me set, the result is /home/me/.local/share/studio. Empty variables count as
// unset, and the folder is not created here.
std::filesystem::path StudioArgs::DataDir() const {
  if (!dataDir.empty()) return dataDir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "studio";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "studio";
  return std::filesystem::temp_directory_path() / "studio";
}
