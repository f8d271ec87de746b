// Saves in a loop until killed: each round bumps a counter, writes it into several keys of
// different types and sizes and saves. With "flush" every round waits until it is on disk and
// reports the value on the given descriptor; with "save" the rounds only hand the store to the
// writer thread, and every 16th waits for it and reports.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  engine::Log::SetConsoleEnabled(false);
  engine::Preferences store(argv[1]);
  const int report = std::atoi(argv[2]);
  const bool waitEachRound = std::string(argv[3]) == "flush";
  for (int n = store.GetInt("counter") + 1;; ++n) {
    store.SetInt("counter", n);
    store.SetString("counterText", std::to_string(n));
    store.SetFloat("counterFloat", static_cast<float>(n));
    // Sizes that change every round, so a mix of two states cannot pass for one.
    store.SetString("pad", std::string(static_cast<size_t>(n * 37 % 20000), static_cast<char>('a' + n % 26)));
    store.SetInt("counterCopy", n);
    if (waitEachRound) {
      if (!store.Flush()) return 1;
    } else {
      store.Save();
      if (n % 16 != 0) continue;
      if (!store.WaitForSaves()) return 1;
    }
    const int32_t flushed = n;
    if (::write(report, &flushed, sizeof flushed) != sizeof flushed) return 1;
  }
}
