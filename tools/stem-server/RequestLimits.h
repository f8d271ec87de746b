#pragma once
// What one client of the stem server may send and how long it may take (see GuardedServer).
#include <chrono>
#include <cstddef>

struct RequestLimits {
  std::size_t headerLines = 100;
  std::size_t headBytes = 64 * 1024;
  std::size_t bodyBytes = 4 * 1024 * 1024;
  std::chrono::milliseconds arrival{5000};  // the whole request, head and body
  std::chrono::milliseconds write{5000};    // each stall while answering
  std::size_t workers = 128;                // connections served at once; more wait for a free worker
};
