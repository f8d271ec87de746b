// What the songs cost. Memory: the headless game with all twelve songs published and every stem
// read, the playlist stepped through its thirteen songs, as VmRSS and VmHWM (kB) before and after
// the stems. Mixing: one song's four stems decoded from MP3 while they play, and eight (the song
// lab over the muffled playlist), as seconds of audio mixed per second of CPU. Download: one
// song's four stems from the stem server on loopback, stored, checked and read (wall time).
// Launch: the whole headless game with twelve songs published and their stems on the device,
// from start to the menu with every stem read (wall time, and the game time it took).
// Run: STUDIO_ASSET_DIR=build/release/assets build/release/bench/songs/songs_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/net/HttpSystem.h"
#include "engine/net/HttpWait.h"
#include "engine/testing/TestHost.h"
#include "economy/UserData.h"
#include "game/StudioGame.h"
#include "screens/UIManager.h"
#include "StemServer.h"
#include "songs/KestruneManager.h"
#include "songs/MusicManager.h"
#include "songs/SongManager.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = engine::Mixer::kRate;
const char* const kSongFiles[] = {"NightBus", "PaperPlanes"};

fs::path Assets() {
  const char* dir = std::getenv("STUDIO_ASSET_DIR");
  return dir ? fs::path(dir) : fs::path("build/release/assets");
}

// "VmRSS" or "VmHWM" of this process, in kB.
double StatusKb(const std::string& key) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1);
  return 0;
}

void Mix(benchmark::State& state, int songs) {
  engine::Mixer mixer;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  for (int s = 0; s < songs; ++s) {
    for (int n = 1; n <= 4; ++n) {
      auto clip = engine::AudioClip::Load(Assets() / "Stems" / (std::string(kSongFiles[s]) + std::to_string(n) + ".mp3"));
      if (!clip) {
        state.SkipWithError("no generated stems (build studio_assets, set STUDIO_ASSET_DIR)");
        return;
      }
      const int channel = mixer.OpenChannel();
      mixer.SetLoop(channel, true);
      mixer.SetCutoff(channel, s == 0 ? 4000.0f : 100.0f);
      mixer.Play(channel, clip);
      clips.push_back(std::move(clip));
    }
  }
  std::vector<float> out(static_cast<std::size_t>(kRate) * 2);
  for (auto _ : state) {
    mixer.Render(out.data(), kRate);  // one second
    mixer.CollectGarbage();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["audio_s_per_cpu_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_MixOneSongsStems(benchmark::State& state) { Mix(state, 1); }
void BM_MixSongLabOverPlaylist(benchmark::State& state) { Mix(state, 2); }

void BM_MemoryWithTwelveSongsPublished(benchmark::State& state) {
  for (auto _ : state) {
    engine::TestHostOptions options;
    options.assetDir = Assets();
    options.setup = [](engine::Engine& e) {
      e.AddSystem(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>(false)));
      e.AddSystem(std::make_unique<engine::HttpSystem>());
    };
    engine::TestHost host(options);
    for (const auto& entry : fs::directory_iterator(Assets() / "Stems"))
      fs::copy_file(entry.path(), host.dataDir() / entry.path().filename());
    for (int id = 1; id <= 12; ++id)
      engine::PlayerPrefs::SetInt(SongManager::Key(SongManager::INSTRUMENT::SONG, id), 1);
    auto* kestrune = KestruneManager::Instance();
    auto* sm = SongManager::Instance();
    auto* music = MusicManager::Instance();
    host.Step(2);
    music->StartRoutine(music->Init());
    host.Step(10);
    const double rssBefore = StatusKb("VmRSS");
    sm->Init();
    kestrune->StartRoutine(kestrune->Preload());
    host.RunUntil([&] {
      for (std::size_t id = 2; id < sm->songList.size(); ++id)
        if (!sm->songList[id].InMemory()) return false;
      return true;
    }, 30.0, 0.02);
    for (std::size_t i = 0; i < music->unlockedSong.size(); ++i) {
      music->PlayNextSong(true, false, false);
      host.Step(90, 0.02);
    }
    int stems = 0;
    for (const SongList& slots : sm->songList)
      for (const auto& clip : slots.clips) stems += clip != nullptr;
    state.counters["downloaded_stems_read"] = stems;
    state.counters["playlist_songs"] = static_cast<double>(music->unlockedSong.size());
    state.counters["VmRSS_before_kB"] = rssBefore;
    state.counters["VmRSS_after_kB"] = StatusKb("VmRSS");
    state.counters["VmRSS_added_MB"] = (StatusKb("VmRSS") - rssBefore) / 1024;
    state.counters["VmHWM_kB"] = StatusKb("VmHWM");
  }
}

void BM_DownloadOneSong(benchmark::State& state) {
  StemServerOptions serverOptions;
  serverOptions.root = Assets() / "Stems";
  serverOptions.log = [](const std::string&) {};
  StemServer server(serverOptions);
  if (!server.Start()) {
    state.SkipWithError("the stem server cannot start");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    engine::TestHostOptions options;
    options.assetDir = Assets();
    options.setup = [](engine::Engine& e) {
      e.AddSystem(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>(false)));
      e.AddSystem(std::make_unique<engine::HttpSystem>());
    };
    auto host = std::make_unique<engine::TestHost>(options);
    auto* kestrune = KestruneManager::Instance();
    kestrune->stemBase = server.BaseUrl();
    host->Step(2);
    bool done = false;
    state.ResumeTiming();
    kestrune->DownloadSong(2, {nullptr, nullptr, [&] { done = true; }, [&] { done = true; }});
    engine::TickUntil(host->engine(), [&] { return done; }, std::chrono::seconds(30), 0.02);
    state.PauseTiming();
    if (!SongManager::Instance()->songList[2].InMemory()) state.SkipWithError("the download failed");
    host->Restart();  // lets go of the kept-alive connection before the next round
    host.reset();
    state.ResumeTiming();
  }
}

// state.range(0): how many songs are published (0 for the comparison).
void BM_LaunchWithSongsPublished(benchmark::State& state) {
  engine::TestHostOptions options;
  options.assetDir = Assets();
  options.setup = [](engine::Engine& e) { StudioGame::Build(e, {}); };
  engine::TestHost host(options);
  for (const auto& entry : fs::directory_iterator(Assets() / "Stems"))
    fs::copy_file(entry.path(), host.dataDir() / entry.path().filename(), fs::copy_options::overwrite_existing);
  UserData record;
  record.tutorial = false;
  record.tutorialSongLab = false;
  record.Save();
  for (int id = 1; id <= state.range(0); ++id)
    for (auto flag : {SongManager::INSTRUMENT::SONG, SongManager::INSTRUMENT::VOCAL, SongManager::INSTRUMENT::GUITAR,
                      SongManager::INSTRUMENT::PIANO, SongManager::INSTRUMENT::DRUM})
      engine::PlayerPrefs::SetInt(SongManager::Key(flag, id), 1);
  engine::PlayerPrefs::Save();
  double gameSeconds = 0;
  for (auto _ : state) {
    host.Restart();
    const double start = host.engine().time().unscaledTime;
    host.RunUntil([&host, &state] {
      // Asking for a manager before the main scene is up would make one in the container's scene.
      if (host.engine().activeSceneIndex() != StudioGame::kMainScene) return false;
      UIManager* ui = UIManager::Instance();
      SongManager* sm = SongManager::Instance();
      if (!ui || !ui->doneLoad || !sm) return false;
      for (std::size_t id = 2; id <= static_cast<std::size_t>(state.range(0)); ++id)
        if (!sm->songList[id].InMemory()) return false;
      return true;
    }, 60.0);
    gameSeconds = host.engine().time().unscaledTime - start;
  }
  state.counters["game_s_to_menu_with_stems"] = gameSeconds;
  state.counters["playlist_songs"] = static_cast<double>(MusicManager::Instance()->unlockedSong.size());
}

}  // namespace

BENCHMARK(BM_LaunchWithSongsPublished)->Arg(0)->Arg(12)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DownloadOneSong)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MixOneSongsStems)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixSongLabOverPlaylist)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryWithTwelveSongsPublished)->Iterations(1)->Unit(benchmark::kMillisecond);
