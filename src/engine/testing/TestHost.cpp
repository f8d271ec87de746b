/*
 * Drives an engine frame by frame under a clock that tests control, and can rebuild that engine on
 * the same data. Both the constructor and Restart go through Build, so options such as the seed
 * and the setup hook apply to each engine. The stepping calls all end in Frame, which wraps the
 * engine's tick in the extensions' hooks. The engine owns the clock and the host keeps a plain
 * pointer to it, so that pointer is renewed with every build.
 */
#include "engine/testing/TestHost.h"

#include <stdlib.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

namespace {

std::filesystem::path MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "studio-test-XXXXXX").string();
  if (mkdtemp(pattern.data())) return pattern;
  Log::Error("Cannot make a temporary data folder");
  return std::filesystem::temp_directory_path() / "studio-test";
}

std::filesystem::path DefaultAssetDir() {
  const char* dir = std::getenv("STUDIO_ASSET_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path{};
}

}  // namespace

TestHost::TestHost() : TestHost(TestHostOptions{}) {}

TestHost::TestHost(TestHostOptions options) : options_(std::move(options)) {
  const bool given = !options_.dataDir.empty();
  dataDir_ = given ? options_.dataDir : MakeTempFolder();
  // A folder the caller named starts out as kept, so the destructor does not delete data the host
  // did not create.
  keepDataDir_ = given || options_.keepDataDir || std::getenv("STUDIO_KEEP_TEST_DATA");
  if (options_.assetDir.empty()) options_.assetDir = DefaultAssetDir();
  Build(ManualClock{}.NowUtc(), std::chrono::seconds{0});
}

TestHost::~TestHost() {
  // The engine shuts down while the extensions and the data folder still exist, as its shutdown
  // may write preferences there.
  engine_.reset();
  extensions_.clear();
  if (keepDataDir_) return;
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

void TestHost::Build(WallClock::TimePoint now, std::chrono::seconds utcOffset) {
  auto clock = std::make_unique<ManualClock>(now);
  clock->SetUtcOffset(utcOffset);
  // Taken before the move below; moving the unique_ptr leaves the clock itself at the same
  // address.
  clock_ = clock.get();
  EngineConfig config;
  config.dataDir = dataDir_;
  config.assetDir = options_.assetDir;
  config.seed = options_.seed;
  config.headless = true;
  config.clock = std::move(clock);
  engine_ = std::make_unique<Engine>(std::move(config));
  if (options_.setup) options_.setup(*engine_);
}

void TestHost::Restart() {
  // Read before the reset, because the clock dies with the engine that owns it.
  const auto now = clock_->NowUtc();
  const auto offset = clock_->UtcOffset(now);
  engine_.reset();
  Build(now, offset);
  for (auto& [type, ext] : extensions_) ext->OnEngineRebuilt(*this);
}

void TestHost::Frame(double dt) {
  // The clock moves before the tick, so the engine already sees the frame's new wall time while it
  // runs.
  for (auto& [type, ext] : extensions_) ext->BeforeFrame(*this);
  if (options_.clockFollowsFrames) clock_->Advance(std::chrono::duration<double>(dt));
  engine_->Tick(dt);
  for (auto& [type, ext] : extensions_) ext->AfterFrame(*this);
}

void TestHost::Step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Frame(dt);
}

void TestHost::RunFor(double seconds, double dt) {
  // With no positive step the remaining time would never shrink and the loop would not end.
  if (dt <= 0) return;
  double left = seconds;
  // The small tolerance keeps rounding residue from adding a sliver of a frame. RunFor(0.05, 0.02)
  // steps 0.02, 0.02 and then 0.01.
  while (left > 1e-9) {
    const double step = left < dt ? left : dt;
    Frame(step);
    left -= step;
  }
}

bool TestHost::RunUntil(const std::function<bool()>& done, double maxSeconds, double dt) {
  if (dt <= 0) return done();
  for (double t = 0; t < maxSeconds; t += dt) {
    if (done()) return true;
    Frame(dt);
  }
  return done();
}

}  // namespace engine
