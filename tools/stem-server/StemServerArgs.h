#pragma once
// Command line of studio-stem-server:
//   --root DIR               folder to serve (required)
//   --port N                 port on 127.0.0.1; 0 (default) picks a free one and prints it
//   --echo                   answer /echo with what arrived (for client tests)
//   --fail-404 PATTERN       answer 404 for matching paths (repeatable)
//   --fail-500 PATTERN       answer 500 for matching paths (repeatable)
//   --drop-mid-body PATTERN  send the full length, then close halfway (repeatable)
//   --slow-body BYTES_PER_SEC
//   --help
// While running, lines on standard input change the faults with the same words
// ("fail-404 *2.mp3", "slow-body 0", "clear").
#include <optional>
#include <string>
#include <vector>

#include "StemServer.h"

struct StemServerArgs {
  StemServerOptions options;
  bool help = false;
};

// Nothing (and `error` set) when the arguments are wrong.
std::optional<StemServerArgs> ParseStemServerArgs(const std::vector<std::string>& args, std::string& error);
// Applies one fault command to `faults`; false (and `error` set) when it is not one.
bool ApplyFaultCommand(const std::string& name, const std::string& value, StemFaults& faults, std::string& error);
const char* StemServerUsage();
