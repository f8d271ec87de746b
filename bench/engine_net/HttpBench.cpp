// Loopback stem downloads through the polled HTTP system: how many bytes per second reach
// memory or land as whole files, with the poll loop a frame would run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "StemServer.h"
#include "engine/net/HttpSystem.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kStemBytes = 4 * 1024 * 1024;  // a 90 s stem at ~360 kbit/s

struct Loopback {
  fs::path served = fs::temp_directory_path() / "studio-net-bench-served";
  fs::path downloads = fs::temp_directory_path() / "studio-net-bench-downloads";
  std::unique_ptr<StemServer> server;

  Loopback() {
    fs::create_directories(served);
    fs::create_directories(downloads);
    std::ofstream(served / "stem.mp3", std::ios::binary) << std::string(kStemBytes, 'x');
    server = std::make_unique<StemServer>(StemServerOptions{.root = served, .log = [](const std::string&) {}});
    server->Start();
  }
  ~Loopback() {
    server.reset();
    fs::remove_all(served);
    fs::remove_all(downloads);
  }
};

void Run(benchmark::State& state, bool toFile) {
  Loopback loopback;
  engine::HttpSystem http;
  const std::string url = loopback.server->BaseUrl() + "/stem.mp3";
  for (auto _ : state) {
    auto transfer = toFile ? http.Download(url, loopback.downloads, "stem.mp3") : http.Get(url);
    while (!transfer->done()) {
      http.Wait(std::chrono::milliseconds(16));
      http.Poll();
    }
    if (!transfer->response().ok()) state.SkipWithError(transfer->response().error.c_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kStemBytes));
}

void BM_StemToMemory(benchmark::State& state) { Run(state, false); }
void BM_StemToFile(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(BM_StemToMemory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StemToFile)->Unit(benchmark::kMillisecond)->UseRealTime();
