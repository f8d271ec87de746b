/*
 * Turns command-line words into server options and fault settings. ParseStemServerArgs walks the
 * list once and passes each fault switch, without its dashes, to ApplyFaultCommand, which main.cpp
 * also calls for lines typed while running, so both routes share one set of names and checks.
 * Problems come back as text in error with an empty or false result; nothing is printed here.
 */
#include "StemServerArgs.h"

#include <charconv>

namespace {

// The whole text has to be a number: "80x", an empty string and a value too large for int64_t all
// fail. A minus sign is accepted, so callers check the range.
bool ParseInt(const std::string& text, int64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Any name not listed counts as taking a value, so a new switch without one must be added here.
bool TakesValue(const std::string& name) { return name != "--echo" && name != "--help" && name != "-h"; }

bool IsFaultSwitch(const std::string& name) {
  return name == "--fail-404" || name == "--fail-500" || name == "--drop-mid-body" || name == "--slow-body";
}

}  // namespace

const char* StemServerUsage() {
  return "usage: studio-stem-server --root DIR [--port N] [--echo]\n"
         "         [--fail-404 PATTERN] [--fail-500 PATTERN] [--drop-mid-body PATTERN]\n"
         "         [--slow-body BYTES_PER_SEC]\n"
         "Serves DIR on 127.0.0.1 (port 0 picks a free one). PATTERN is a glob over the request path.\n"
         "Fault switches may be repeated, and typed on standard input while running\n"
         "(\"fail-404 *2.mp3\", \"slow-body 0\", \"clear\").\n";
}

// Patterns add to their list while slow-body replaces the rate; on failure faults is left
// untouched.
bool ApplyFaultCommand(const std::string& name, const std::string& value, StemFaults& faults, std::string& error) {
  if (name == "fail-404") {
    faults.fail404.push_back(value);
  } else if (name == "fail-500") {
    faults.fail500.push_back(value);
  } else if (name == "drop-mid-body") {
    faults.dropMidBody.push_back(value);
  } else if (name == "slow-body") {
    int64_t rate = 0;
    if (!ParseInt(value, rate) || rate < 0) {
      error = "slow-body wants a byte rate of 0 or more, not \"" + value + "\"";
      return false;
    }
    faults.slowBodyBytesPerSecond = rate;
  } else if (name == "clear") {
    faults = StemFaults{};
  } else {
    error = "unknown fault \"" + name + "\"";
    return false;
  }
  return true;
}

std::optional<StemServerArgs> ParseStemServerArgs(const std::vector<std::string>& args, std::string& error) {
  StemServerArgs parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (TakesValue(name) && i + 1 >= args.size()) {
      error = name + " needs a value";
      return std::nullopt;
    }
    if (name == "--help" || name == "-h") {
      parsed.help = true;
    } else if (name == "--echo") {
      parsed.options.echo = true;
    } else if (name == "--root") {
      parsed.options.root = args[++i];
    } else if (name == "--port") {
      int64_t port = 0;
      if (!ParseInt(args[++i], port) || port < 0 || port > 65535) {
        error = "--port wants 0..65535, not \"" + args[i] + "\"";
        return std::nullopt;
      }
      parsed.options.port = static_cast<int>(port);
    } else if (IsFaultSwitch(name)) {
      if (!ApplyFaultCommand(name.substr(2), args[++i], parsed.options.faults, error)) return std::nullopt;
    } else {
      error = "unknown argument \"" + name + "\"";
      return std::nullopt;
    }
  }
  // Checked after the loop, so --help works without a root, yet a bad argument beside it still
  // fails.
  if (!parsed.help && parsed.options.root.empty()) {
    error = "--root is required";
    return std::nullopt;
  }
  return parsed;
}
