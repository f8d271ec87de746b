#pragma once
// The song managers on the test host: a null sound card that renders only when a test asks, web
// requests, the player record loaded by the game manager, and a stem server on loopback that
// serves a copy of song 2's generated stems (so a test may damage them).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "StemServer.h"
#include "economy/GameManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/net/HttpSystem.h"
#include "engine/testing/TestHost.h"
#include "support/NullSound.h"
#include "songs/KestruneManager.h"
#include "songs/MusicManager.h"
#include "songs/SongManager.h"

namespace songstest {

namespace fs = std::filesystem;

inline fs::path AssetDir() {
  const char* dir = std::getenv("STUDIO_ASSET_DIR");
  return dir ? fs::path(dir) : fs::path();
}

inline fs::path FreshFolder(const std::string& what) {
  std::mt19937_64 rng{std::random_device{}()};
  fs::path dir = fs::temp_directory_path() / ("studio-songs-" + what + "-" + std::to_string(rng() % 100000000));
  fs::create_directories(dir);
  return dir;
}

class SongsFixture : public testing::Test {
 protected:
  explicit SongsFixture(engine::TestHostOptions options = {}) : host(WithSystems(std::move(options), this)) {}

  static engine::TestHostOptions WithSystems(engine::TestHostOptions options, SongsFixture* self) {
    auto extra = std::move(options.setup);
    options.setup = [extra](engine::Engine& e) {
      e.AddSystem(std::make_unique<engine::HttpSystem>());
      if (extra) extra(e);
    };
    return WithNullSound(std::move(options), self->device);
  }

  void TearDown() override {
    // Drop the engine's kept-alive connections first, or the server waits them out on stopping.
    host.Restart();
    server.reset();
    std::error_code ec;
    if (!served.empty()) fs::remove_all(served, ec);
  }

  // Song 2's four stems, served from a folder of the test's own.
  void StartServer() {
    served = FreshFolder("served");
    for (int n = 1; n <= 4; ++n) fs::copy_file(AssetDir() / "Stems" / StemName(n), served / StemName(n));
    StemServerOptions options;
    options.root = served;
    options.log = [this](const std::string& line) {
      std::lock_guard lock(logMutex);
      serverLog.push_back(line);
    };
    server = std::make_unique<StemServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
  }
  static std::string StemName(int n) { return "NightBus" + std::to_string(n) + ".mp3"; }
  std::size_t Requests() {
    std::lock_guard lock(logMutex);
    return serverLog.size();
  }

  // The record, the managers and the catalogue, as a launch has them before the song manager's Init.
  void Launch() {
    gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    gm->StartRoutine(gm->Preload());
    ASSERT_TRUE(host.RunUntil([this] { return gm->doneLoad; }, 2.0));
    sm = SongManager::Instance();
    music = MusicManager::Instance();
    kestrune = KestruneManager::Instance();
    if (server) kestrune->stemBase = server->BaseUrl();
    ASSERT_TRUE(RunUntil([this] { return kestrune->catalogState() != KestruneManager::CatalogState::Loading; }, 5));
    music->StartRoutine(music->Init());
    host.Step(2);
  }

  // Steps frames while real time passes for the server, until `done` or `seconds` of real time.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    auto* http = host.engine().Get<engine::HttpSystem>();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      if (http) http->Wait(std::chrono::milliseconds(5));
      host.Step(1, 0.02);
    }
    return true;
  }

  void Publish(int32_t id) {
    for (auto i : {SongManager::INSTRUMENT::VOCAL, SongManager::INSTRUMENT::GUITAR, SongManager::INSTRUMENT::PIANO,
                   SongManager::INSTRUMENT::DRUM, SongManager::INSTRUMENT::SONG})
      sm->UnlockSong(id, i);
  }

  std::vector<float> Render(double seconds) {
    auto out = device->RenderOffline(static_cast<int64_t>(seconds * engine::Mixer::kRate));
    host.engine().Get<engine::AudioSystem>()->mixer().CollectGarbage();
    return out;
  }

  engine::NullAudioDevice* device = nullptr;  // before `host`: the host's setup fills it in
  engine::TestHost host;
  fs::path served;
  std::unique_ptr<StemServer> server;
  std::mutex logMutex;
  std::vector<std::string> serverLog;
  GameManager* gm = nullptr;
  SongManager* sm = nullptr;
  MusicManager* music = nullptr;
  KestruneManager* kestrune = nullptr;
};

}  // namespace songstest
