#pragma once
// An engine for tests: null back ends, a fresh data folder, a fixed seed, a manual wall clock
// and a log capture. Modules add their drivers (tap, drag, back key) either as free functions
// over the public accessors or as extensions that keep per-host state.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace engine {

class TestHost;

// Per-host helper state (a pointer driver, a fake device), made on first use through
// TestHost::Extension<T>() and told about every frame the host steps.
class TestHostExtension {
 public:
  virtual ~TestHostExtension() = default;
  virtual void BeforeFrame(TestHost& /*host*/) {}
  virtual void AfterFrame(TestHost& /*host*/) {}
  virtual void OnEngineRebuilt(TestHost& /*host*/) {}  // after Restart
};

struct TestHostOptions {
  uint64_t seed = 1;
  std::filesystem::path dataDir;   // empty: a fresh temporary folder
  std::filesystem::path assetDir;  // empty: $STUDIO_ASSET_DIR
  bool keepDataDir = false;        // a given dataDir is always kept; so is any with STUDIO_KEEP_TEST_DATA set
  bool clockFollowsFrames = true;  // each stepped frame also moves the wall clock by its dt
  std::function<void(Engine&)> setup;  // runs on every engine the host builds (templates, scenes)
};

class TestHost {
 public:
  TestHost();
  explicit TestHost(TestHostOptions options);
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  Engine& engine() { return *engine_; }
  Scene& scene() { return engine_->scene(); }
  ManualClock& clock() { return *clock_; }
  LogCapture& log() { return log_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  void KeepDataDir(bool keep = true) { keepDataDir_ = keep; }

  // Runs `frames` frames of `dt` real seconds each.
  void Step(int frames = 1, double dt = 1.0 / 60);
  // Runs frames of `dt` until `seconds` of real time have passed (the last frame may be shorter).
  void RunFor(double seconds, double dt = 1.0 / 60);
  // Steps until `done` holds, for at most `maxSeconds`; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds, double dt = 1.0 / 60);

  // An app restart: shuts the engine down (quit hooks, preferences flushed) and builds a new
  // one on the same data folder, seed and wall-clock time.
  void Restart();

  template <class T>
  T& Extension() {
    auto& slot = extensions_[typeid(T)];
    if (!slot) slot = std::make_unique<T>();
    return static_cast<T&>(*slot);
  }

 private:
  void Build(WallClock::TimePoint now, std::chrono::seconds utcOffset);
  void Frame(double dt);

  TestHostOptions options_;
  LogCapture log_;
  std::filesystem::path dataDir_;
  bool keepDataDir_ = false;
  std::unique_ptr<Engine> engine_;
  ManualClock* clock_ = nullptr;  // owned by the engine
  std::map<std::type_index, std::unique_ptr<TestHostExtension>> extensions_;
};

}  // namespace engine
