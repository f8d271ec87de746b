#pragma once
// Faults the stem server injects on purpose so clients can be tested against a bad network.
// Patterns are globs ('*' any run of characters, '?' one character) matched against the
// request path, with or without its leading '/': "*2.mp3" and "/songs/a1.mp3" both work.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct StemFaults {
  std::vector<std::string> fail404 = {};      // answer 404 Not Found
  std::vector<std::string> fail500 = {};      // answer 500 Internal Server Error
  std::vector<std::string> dropMidBody = {};  // full Content-Length, then close halfway through the body
  int64_t slowBodyBytesPerSecond = 0;    // 0: full speed

  static bool Matches(const std::vector<std::string>& patterns, std::string_view path);
};

bool GlobMatch(std::string_view pattern, std::string_view text);
