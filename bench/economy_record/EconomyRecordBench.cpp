#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "economy/BigInteger.h"
#include "economy/UserData.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Preferences.h"

namespace {

// The payout loop saves the record at least once a second: one rewrite of "_data" and the store
// handed to its writer thread, which writes it to a temporary file, syncs, renames and syncs
// the folder. The main thread's cost is the CPU column; with `durable` each save also waits for
// the disk, as every save did before the writer thread.
void UserDataSave(benchmark::State& state, bool durable) {
  char pattern[] = "/tmp/studio-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  const std::filesystem::path folder = pattern;
  {
    engine::Preferences store(folder / "prefs.json");
    engine::PlayerPrefs::Bind(&store);
    // A store as a long game leaves it: the record, money and a hundred song unlock flags.
    for (int id = 1; id <= 100; ++id) store.SetInt("SAVED_KEY_UNLOCKED_SONG" + std::to_string(id), 1);
    UserData record;
    record.money = BigInteger::Parse("123456789012345678901234567890");
    record.SaveBigInteger();
    for (auto _ : state) {
      ++record.experience;
      record.Save();
      if (durable) store.WaitForSaves();
    }
    store.WaitForSaves();
    engine::PlayerPrefs::Bind(nullptr);
  }
  std::filesystem::remove_all(folder);
}
void BM_UserDataSave(benchmark::State& state) { UserDataSave(state, false); }
BENCHMARK(BM_UserDataSave)->Unit(benchmark::kMicrosecond);
void BM_UserDataSaveDurable(benchmark::State& state) { UserDataSave(state, true); }
BENCHMARK(BM_UserDataSaveDurable)->Unit(benchmark::kMicrosecond);

// Every money label prints the amount in decimal before shortening it.
void BM_BigIntegerToString100Digits(benchmark::State& state) {
  const BigInteger value = BigInteger::Parse(std::string(50, '7') + std::string(50, '3'));
  for (auto _ : state) benchmark::DoNotOptimize(value.ToString());
}
BENCHMARK(BM_BigIntegerToString100Digits);

void BM_BigIntegerParse100Digits(benchmark::State& state) {
  const std::string text = std::string(50, '7') + std::string(50, '3');
  for (auto _ : state) benchmark::DoNotOptimize(BigInteger::Parse(text));
}
BENCHMARK(BM_BigIntegerParse100Digits);

}  // namespace
