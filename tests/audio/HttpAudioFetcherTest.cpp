// Clips fetched over loopback HTTP through the engine's web requests.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "GameAudioFixture.h"
#include "StemServer.h"
#include "audio/HttpAudioFetcher.h"
#include "engine/audio/AudioLoader.h"
#include "engine/net/HttpSystem.h"

namespace fs = std::filesystem;
using namespace gameaudio;

namespace {

class HttpAudioFetcherTest : public GameAudioFixture {
 protected:
  // The HTTP system goes in through the setup hook, before any test body runs, because installing
  // the fetcher and the waits in Fetch both work on an engine that has it.
  HttpAudioFetcherTest() : GameAudioFixture(WithHttp()) {}

  static engine::TestHostOptions WithHttp() {
    engine::TestHostOptions options;
    options.setup = [](engine::Engine& e) { e.AddSystem(std::make_unique<engine::HttpSystem>()); };
    return options;
  }

  void SetUp() override {
    std::mt19937_64 rng{std::random_device{}()};
    served = fs::temp_directory_path() / ("studio-game-audio-http-" + std::to_string(rng() % 100000000));
    fs::create_directories(served);
    const char* assets = std::getenv("STUDIO_ASSET_DIR");
    ASSERT_NE(assets, nullptr);
    local = fs::path(assets) / "Resources/Audio/SFX/Coin.wav";
    // The server works on a copy in a scratch folder, so a test can add files of its own without
    // touching the shared assets.
    fs::copy_file(local, served / "Coin.wav");
    StemServerOptions options;
    options.root = served;
    options.log = [](const std::string&) {};
    server = std::make_unique<StemServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
  }
  void TearDown() override {
    // Drop the engine's kept-alive connections first, or the server waits them out on stopping.
    host.Restart();
    server.reset();
    std::error_code ec;
    fs::remove_all(served, ec);
  }

  // Starts a load and drives it until it is done or ten seconds have passed. A request that ran
  // out of time is still returned, with the failure already recorded.
  std::shared_ptr<engine::AudioLoadRequest> Fetch(const std::string& path) {
    auto request = host.engine().Get<engine::AudioSystem>()->loader().Load(server->BaseUrl() + path);
    // The server answers in real time, however fast the host steps.
    auto* http = host.engine().Get<engine::HttpSystem>();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
      // Each turn gives the network up to 20 ms of real time and then steps the host, so the
      // engine can act on what arrived.
      http->Wait(std::chrono::milliseconds(20));
      host.Step();
    }
    // A fatal assertion cannot be used in a function that returns a value, so this one records the
    // failure and goes on.
    EXPECT_TRUE(request->isDone());
    return request;
  }

  fs::path served;
  fs::path local;
  std::unique_ptr<StemServer> server;
};

}  // namespace

// The same file is decoded once from the download and once from disk; equal samples and channels
// show that the transfer changed nothing.
TEST_F(HttpAudioFetcherTest, DownloadedClipsDecodeLikeTheFile) {
  ASSERT_TRUE(HttpAudioFetcher::Install(host.engine()));
  const auto request = Fetch("/Coin.wav");
  ASSERT_TRUE(request->error().empty()) << request->error();
  ASSERT_NE(request->clip(), nullptr);
  const auto file = engine::AudioClip::Load(local);
  EXPECT_EQ(request->clip()->samples(), file->samples());
  EXPECT_EQ(request->clip()->channels(), file->channels());
}

TEST_F(HttpAudioFetcherTest, FailedFetchesReportAnErrorAndNoClip) {
  ASSERT_TRUE(HttpAudioFetcher::Install(host.engine()));
  { std::ofstream(served / "Noise.wav", std::ios::binary) << std::string(4096, '\x5a'); }
  struct Case {
    const char* name;
    const char* path;
    StemFaults faults;
  };
  // Coin.wav itself is good, as the test above shows, so its two rows fail through the injected
  // faults alone. Noise.wav is 4096 equal bytes with no audio header, so there the decoding has to
  // fail.
  const Case cases[] = {
      {"404", "/Missing.wav", {}},
      {"500", "/Coin.wav", {.fail500 = {"Coin.wav"}}},
      {"dropped mid-body", "/Coin.wav", {.dropMidBody = {"Coin.wav"}}},
      {"not audio", "/Noise.wav", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for each row, also when empty, so that every fetch runs under the faults its own row
    // names.
    server->SetFaults(c.faults);
    const auto request = Fetch(c.path);
    EXPECT_FALSE(request->error().empty());
    EXPECT_EQ(request->clip(), nullptr);
  }
}
