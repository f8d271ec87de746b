// The economy simulator's speed: simulated hours per CPU second of the greedy player, the one
// that does the most (purchases, mini-games, level-ups). The goal is a simulated day in under
// 10 s of CPU, that is at least 2.4 simulated hours per CPU second. Run with the shipped assets
// built (`cmake --build --preset release --target studio_assets`); STUDIO_ASSET_DIR overrides
// where they are looked for.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "sim/EconomySim.h"

namespace {

namespace fs = std::filesystem;

fs::path AssetDir() {
  if (const char* dir = std::getenv("STUDIO_ASSET_DIR"); dir && *dir) return dir;
  return STUDIO_BENCH_ASSET_DIR;
}

void BM_SimulatedDay_Greedy(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const double hours = static_cast<double>(state.range(0));
  const fs::path out = fs::temp_directory_path() / ("studio-sim-bench-" + std::to_string(::getpid()));
  double cpu = 0, simulated = 0;
  for (auto _ : state) {
    sim::SimConfig config;
    config.hours = hours;
    config.strategy = sim::Strategy::Find("greedy");
    config.out = out;
    config.assetDir = AssetDir();
    sim::EconomySim run(config, nullptr);
    if (std::string why = run.Run(); !why.empty()) {
      state.SkipWithError(why.c_str());
      break;
    }
    cpu += run.cpuSeconds();
    simulated += hours;
    fs::remove_all(out);
  }
  state.counters["sim_hours_per_cpu_second"] = cpu > 0 ? simulated / cpu : 0;
  state.counters["cpu_seconds_per_sim_day"] = simulated > 0 ? cpu / simulated * 24 : 0;
}
BENCHMARK(BM_SimulatedDay_Greedy)->Arg(24)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}  // namespace
