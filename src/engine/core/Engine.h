#pragma once
// The engine: one scene, time, routines, tweens, random, templates, preferences, the wall
// clock, and the systems that modules plug in. Tick(realSeconds) runs one frame:
//   1. time advances (scaled delta bounded by maximumDeltaTime);
//   2. fixed steps of fixedDeltaTime of scaled time while the accumulator allows (at most
//      kMaxFixedStepsPerFrame): FixedUpdate, routines waiting for a fixed step, template
//      loads, then each system's FixedStep (physics step and its callbacks);
//   3. each system's DispatchInput;
//   4. Start for new components, Update, routines, tweens (animators are components);
//   5. LateUpdate; 6. deferred destroys; 7. each system's LateFrame, then Render;
//   8. a scene load or shutdown asked for during the frame.
// Components that become ready get Start before the next FixedUpdate or Update pass, so a
// FixedUpdate never runs before Start. When the frame's fixed-step budget runs out, the
// leftover scaled time is dropped rather than carried (no spiral of death).
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/FrameCost.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

namespace engine {

class RoutineScheduler;
class TweenRunner;

struct EngineConfig {
  std::filesystem::path dataDir;   // private, writable (preferences, downloads, events)
  std::filesystem::path assetDir;  // read-only, shipped beside the binary
  uint64_t seed = 1;
  bool headless = true;
  std::unique_ptr<WallClock> clock;  // null: the system clock
};

class Engine {
 public:
  static constexpr int kMaxFixedStepsPerFrame = 8;

  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine in use (one at a time); null before one is made and after it is gone.
  static Engine* Current();

  void Tick(double realSeconds);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Scene& scene() { return *scene_; }
  Random& random() { return random_; }
  Templates& templates() { return *templates_; }
  Preferences& prefs() { return *prefs_; }
  WallClock& clock() { return *clock_; }
  RoutineScheduler& routines() { return *routines_; }
  TweenRunner& tweens() { return *tweens_; }
  const EngineConfig& config() const { return config_; }
  const std::filesystem::path& dataDir() const { return config_.dataDir; }
  const std::filesystem::path& assetDir() const { return config_.assetDir; }
  bool headless() const { return config_.headless; }
  // The frame being run (systems add what they spend) and the last one finished.
  FrameCost& frameCost() { return frameCost_; }
  const FrameCost& lastFrameCost() const { return lastFrameCost_; }

  // Systems run in the order they were added. Get<T>() finds one by type (null when absent).
  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systemsByType_[typeid(T)] = raw;
    systems_.push_back(std::move(system));
    return raw;
  }
  template <class T>
  T* Get() const {
    auto it = systemsByType_.find(typeid(T));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // App lifecycle: pause flushes the preferences; quit flushes and asks the loop to stop.
  void Pause(bool paused);
  bool paused() const { return paused_; }
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  // Runs quit hooks (OnApplicationQuit, systems' OnQuit), flushes, destroys the scene.
  void Shutdown();

  // Destroys every object not marked DontDestroyOnLoad, then runs the builder of `index`.
  // Asked for during a frame, the load happens at the end of that frame; outside a frame, at once.
  void RegisterScene(int index, std::function<void(Engine&)> build);
  void LoadScene(int index);
  int activeSceneIndex() const { return activeScene_; }

  // Distinct for every engine made by this process (per-engine static state keys on it).
  uint64_t generation() const { return generation_; }
  bool inFrame() const { return inTick_; }
  // True once shutdown has begun tearing the scene down (quit hooks have run).
  bool shuttingDown() const { return shutDown_ || shutdownPending_; }
  // While a scene load tears the old scene down (its objects' OnDestroy and destructors run).
  bool clearingScene() const { return clearingScene_; }

 private:
  void RunFixedStep();
  void RunUpdate();
  void DoLoadScene(int index);
  template <class F>
  void ForEachListener(F&& f);
  EngineConfig config_;
  Time time_;
  Random random_;
  std::unique_ptr<WallClock> clock_;
  std::unique_ptr<Preferences> prefs_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Templates> templates_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<TweenRunner> tweens_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
  std::unordered_map<int, std::function<void(Engine&)>> sceneBuilders_;
  FrameCost frameCost_, lastFrameCost_;
  double fixedAccumulator_ = 0;
  double timeSum_ = 0, unscaledTimeSum_ = 0, fixedTimeSum_ = 0;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool shutDown_ = false;
  bool inTick_ = false;
  bool clearingScene_ = false;
  bool shutdownPending_ = false;
  uint64_t generation_ = 0;
};

}  // namespace engine
