// The whole game running headless after loading, as a player who has built every room up to
// level 30 sees it in the studio: one 1/60 s frame of the real composition root (economy,
// screens, world, music, UI layout and its draw list), the loading sequence's wall time, and
// the resident memory in the studio without songs beyond the shipped two and with all twelve
// published and their stems read from the device. Memory is the process's, so run each
// memory case alone: --benchmark_filter=GameMemory/0/ and --benchmark_filter=GameMemory/12/.
// The window case draws it too (under xvfb-run, or on a desktop).
// Run with the shipped assets built (`cmake --build --preset release --target studio_assets`);
// STUDIO_ASSET_DIR overrides where they are looked for.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "driver/StudioSession.h"
#include "economy/UserData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/UiSystem.h"
#include "songs/SongManager.h"

namespace {

namespace fs = std::filesystem;

fs::path AssetDir() {
  if (const char* dir = std::getenv("STUDIO_ASSET_DIR"); dir && *dir) return dir;
  return STUDIO_BENCH_ASSET_DIR;
}

// A data folder holding a returning player's save: tutorial done, every room at 30.
fs::path SeasonedPlayerFolder(int publishedSongs = 0) {
  const fs::path dir = fs::temp_directory_path() / ("studio-bench-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  engine::EngineConfig config;
  config.dataDir = dir;
  engine::Engine engine(std::move(config));
  UserData record;
  record.tutorial = record.tutorialHiring = record.tutorialSongLab = record.tutorialFirstSongLab = false;
  record.tutorialStatistic = record.tutorialFirstStatistic = false;
  record.level = 30;
  for (int32_t* room : {&record.upgradeVocal, &record.upgradeGuitar, &record.upgradePiano, &record.upgradeBass,
                        &record.upgradeDrum, &record.upgradeStorage, &record.upgradeProduction,
                        &record.upgradeMarketing, &record.upgradeHRD, &record.upgradeManagement})
    *room = 30;
  record.money = BigInteger(1'000'000'000);
  record.Save();
  record.SaveBigInteger();
  // Published songs with their stems already downloaded, as after playing for a while.
  for (int id = 1; id <= publishedSongs; ++id)
    for (auto flag : {SongManager::INSTRUMENT::SONG, SongManager::INSTRUMENT::VOCAL, SongManager::INSTRUMENT::GUITAR,
                      SongManager::INSTRUMENT::PIANO, SongManager::INSTRUMENT::DRUM})
      engine::PlayerPrefs::SetInt(SongManager::Key(flag, id), 1);
  engine::PlayerPrefs::Save();
  if (publishedSongs > 0)
    for (const auto& entry : fs::directory_iterator(AssetDir() / "Stems"))
      fs::copy_file(entry.path(), dir / entry.path().filename(), fs::copy_options::overwrite_existing);
  return dir;
}

double ResidentMb() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
  return 0;
}

std::unique_ptr<driver::StudioSession> LoadedGame(const fs::path& dir, bool window = false) {
  driver::StudioSessionOptions options;
  options.dataDir = dir;
  options.assetDir = AssetDir();
  options.headless = !window;
  auto game = std::make_unique<driver::StudioSession>(options);
  if (!game->RunLoadingSequence()) return nullptr;
  return game;
}

void BM_GameFrame_AllRoomsAt30(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const fs::path dir = SeasonedPlayerFolder();
  auto game = LoadedGame(dir);
  if (!game) {
    state.SkipWithError("the loading sequence did not finish (are the assets built?)");
    return;
  }
  // Past the offline-income panel and the first payouts, into the steady studio.
  for (int i = 0; i < 600; ++i) game->StepFrame();
  auto* ui = game->engine().Get<engine::ui::UiSystem>();
  const uint64_t layoutsBefore = ui ? ui->layoutBuilds() : 0;
  for (auto _ : state) game->StepFrame();
  if (ui) state.counters["layouts_per_frame"] = static_cast<double>(ui->layoutBuilds() - layoutsBefore) / state.iterations();
  int objects = 0;
  game->engine().scene().ForEachObject([&](engine::GameObject&) { ++objects; });
  state.counters["objects"] = objects;
  game.reset();
  fs::remove_all(dir);
}
BENCHMARK(BM_GameFrame_AllRoomsAt30)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same studio in a 450 x 800 window at the saved graphics quality (1), drawn and presented:
// the frame rate a player sees. Needs a display (xvfb-run); LP_NUM_THREADS sets how many
// threads the software renderer draws on.
void BM_GameWindowFrame_AllRoomsAt30(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const fs::path dir = SeasonedPlayerFolder();
  auto game = LoadedGame(dir, true);
  if (!game || !game->hasWindow()) {
    state.SkipWithError(game ? "no window: run under xvfb-run" : "the loading sequence did not finish");
    return;
  }
  for (int i = 0; i < 600; ++i) game->StepFrame();
  for (auto _ : state) game->StepFrame();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  game.reset();
  fs::remove_all(dir);
}
BENCHMARK(BM_GameWindowFrame_AllRoomsAt30)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

// Wall time from launch to the first settled screen, headless.
void BM_GameLoading(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const fs::path dir = SeasonedPlayerFolder();
  for (auto _ : state) {
    auto game = LoadedGame(dir);
    if (!game) {
      state.SkipWithError("the loading sequence did not finish (are the assets built?)");
      return;
    }
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  fs::remove_all(dir);
}
// state.range(0): songs published (0: only the two that ship).
void BM_GameMemory(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const int songs = static_cast<int>(state.range(0));
  const fs::path dir = SeasonedPlayerFolder(songs);
  for (auto _ : state) {
    auto game = LoadedGame(dir);
    if (!game) {
      state.SkipWithError("the loading sequence did not finish (are the assets built?)");
      return;
    }
    SongManager* sm = SongManager::Instance();
    int frames = 0;
    auto stemsRead = [&] {
      for (std::size_t id = 2; sm && id < sm->songList.size() && id <= static_cast<std::size_t>(songs); ++id)
        if (!sm->songList[id].InMemory()) return false;
      return true;
    };
    for (; frames < 600 || (!stemsRead() && frames < 6000); ++frames) game->StepFrame();
    state.counters["rss_mb"] = ResidentMb();
    state.counters["stems_read"] = stemsRead();
    state.counters["frames"] = frames;
    game.reset();
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_GameMemory)->Arg(0)->Arg(12)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_GameLoading)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
