// studio-assetgen OUTDIR [--port N] [--jobs N]
// Synthesises every sound the game loads, from fixed seeds: the same bytes on every run.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AudioWriter.h"
#include "Catalogue.h"
#include "Effects.h"
#include "Songs.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Used when no --port is given; main passes the port on to WriteCatalogue.
constexpr int kDefaultPort = 8765;

uint64_t Seed(const std::string& text) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a: the seed follows the file, not the run order
  // Going through unsigned char keeps bytes above 127 from being sign-extended into the high bits
  // of the hash.
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Accepts only text that is a number from start to end: "12x" stops at the x, and empty or
// overflowing text sets ec. A false return can still have changed out, as "12x" leaves 12 in it.
bool ParseInt(const char* text, int& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end;
}

// Returns once every thread is joined, so the caller can read error without the lock. Tasks
// overlap in time, so each must write only to its own data.
void RunAll(std::vector<std::function<void()>>& tasks, int threads, std::string& error) {
  std::atomic<std::size_t> next{0};
  std::mutex errorMutex;
  auto worker = [&] {
    // The atomic increment hands each index to one worker.
    for (std::size_t i; (i = next++) < tasks.size();) {
      try {
        tasks[i]();
      } catch (const std::exception& e) {
        std::lock_guard lock(errorMutex);
        // The first failure is kept, and the remaining tasks still run.
        if (error.empty()) error = e.what();
      }
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
}

}  // namespace

// Exits with 2 for bad arguments, 1 when a task or the catalogue failed, and 0 otherwise.
int main(int argc, char** argv) {
  fs::path outDir;
  int port = kDefaultPort;
  // hardware_concurrency may return 0 when the count is unknown, and with no threads RunAll would
  // run nothing.
  int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--port" || arg == "--jobs") && i + 1 < argc) {
      int value = 0;
      if (!ParseInt(argv[++i], value) || value < (arg == "--port" ? 0 : 1) || value > 65535) {
        std::fprintf(stderr, "studio-assetgen: bad value for %s: %s\n", arg.c_str(), argv[i]);
        return 2;
      }
      (arg == "--port" ? port : threads) = value;
    } else if (outDir.empty() && !arg.starts_with("--")) {
      outDir = arg;
    } else {
      std::fprintf(stderr, "usage: studio-assetgen OUTDIR [--port N] [--jobs N]\n");
      return 2;
    }
  }
  if (outDir.empty()) {
    std::fprintf(stderr, "usage: studio-assetgen OUTDIR [--port N] [--jobs N]\n");
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();

  // Songs take longest, so they go first; each song's four stems encode in parallel after it.
  std::vector<std::function<void()>> tasks;
  // Sized up front so that each task fills its own slot without a lock.
  std::vector<std::array<Mono, 4>> songs(SongPlans().size());
  for (std::size_t s = 0; s < SongPlans().size(); ++s)
    tasks.push_back([&, s] { songs[s] = RenderSong(SongPlans()[s]); });
  std::vector<SoundJob> sounds = EffectJobs();
  for (auto& v : {BankJobs(), MetronomeJobs(), LoopJobs(), WipingJobs()}) sounds.insert(sounds.end(), v.begin(), v.end());
  // The tasks keep references into sounds, so the list must be complete by now: a later insert
  // could move its elements.
  for (const SoundJob& job : sounds)
    tasks.push_back([&outDir, &job] {
      // A generator per file keeps the result independent of which thread runs the task.
      Rng rng(Seed(job.path));
      WriteWav(outDir / job.path, job.make(rng));
    });
  std::string error;
  RunAll(tasks, threads, error);

  std::vector<std::function<void()>> encodes;
  for (std::size_t s = 0; s < SongPlans().size(); ++s)
    for (int n = 0; n < 4; ++n)
      encodes.push_back([&, s, n] {
        const SongPlan& p = SongPlans()[s];
        WriteMp3(StemPath(outDir, p.file, p.shipped, n + 1), songs[s][static_cast<std::size_t>(n)]);
      });
  // Encoding reads the stems in songs, so it starts only after the first run has joined.
  if (error.empty()) RunAll(encodes, threads, error);
  if (error.empty()) {
    try {
      WriteCatalogue(outDir, port);
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  if (!error.empty()) {
    std::fprintf(stderr, "studio-assetgen: %s\n", error.c_str());
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("studio-assetgen: %zu sounds and %zu stems in %s (%.1f s)\n", sounds.size(), encodes.size(),
              outDir.string().c_str(), seconds);
  return 0;
}
