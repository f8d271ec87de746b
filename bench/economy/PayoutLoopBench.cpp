// One simulated day of the studio running headless at 60 frames per second: the engine's frame,
// the payout loop, and the record saved (and flushed) on every tick as the game does.
#include <benchmark/benchmark.h>

#include "economy/GameManager.h"
#include "economy/UserData.h"
#include "engine/testing/TestHost.h"

namespace {

// Twenty songs, every other one produced.
struct TwentySongs : NullSongs {
  void ForEachSong(const SongVisitor& visit) const override {
    for (int id = 1; id <= 20; ++id) visit({id % 2 == 0, 100 * id, 3600});
  }
};

void RunStudio(benchmark::State& state, double simulatedSeconds) {
  for (auto _ : state) {
    state.PauseTiming();
    TwentySongs songs;  // outlives what the host tears down
    engine::TestHost host;
    engine::Log::SetConsoleEnabled(false);
    UserData record;
    record.tutorial = false;
    record.upgradeVocal = 30;
    record.upgradeHRD = 12;
    record.boostTime = 3600;
    record.Save();
    GameManager* gm = GameManager::Instance();
    gm->roles.songs = &songs;
    gm->StartRoutine(gm->Preload());
    host.RunUntil([gm] { return gm->doneLoad; }, 1.0);
    const BigInteger before = gm->Money();
    state.ResumeTiming();

    const int frames = static_cast<int>(simulatedSeconds * 60);
    host.Step(frames);

    state.PauseTiming();
    state.counters["fans"] = gm->FansTotal();
    state.counters["earned"] = (gm->Money() - before).ToDouble();
    state.counters["game_s"] = host.engine().time().time;
    state.ResumeTiming();
  }
}

void BM_PayoutLoopOneDay(benchmark::State& state) { RunStudio(state, 24 * 3600); }
BENCHMARK(BM_PayoutLoopOneDay)->Iterations(1)->Unit(benchmark::kSecond)->MeasureProcessCPUTime();

void BM_PayoutLoopOneHour(benchmark::State& state) { RunStudio(state, 3600); }
BENCHMARK(BM_PayoutLoopOneHour)->Iterations(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
