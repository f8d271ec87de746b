#pragma once
// A broken property stops the run at once, so libFuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                        \
  do {                                                                               \
    if (!(condition)) {                                                              \
      std::fprintf(stderr, "property broken at %s:%d: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                  \
    }                                                                                \
  } while (0)

#include "engine/core/Log.h"

// The code under test logs every input it refuses; at a million inputs that is only noise.
inline const bool kQuietLog = [] {
  engine::Log::SetConsoleEnabled(false);
  return true;
}();
