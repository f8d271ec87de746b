/*
 * Owns the core services and drives them one frame at a time. Tick turns real seconds into scaled
 * and unscaled time, spends the scaled part on fixed steps, then runs input, updates, rendering
 * and, last, a scene load or shutdown asked for meanwhile. LoadScene and Shutdown look at inTick_
 * to choose between acting at once and leaving a request for the end of Tick. Hook calls into
 * systems and listeners, and scene builders, pass through Guarded, so an exception is logged and
 * the work goes on.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TweenRunner.h"

namespace engine {

namespace {

Engine* g_current = nullptr;
std::atomic<uint64_t> g_generation{0};

template <class F>
void Guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in ") + what + ": " + e.what());
  } catch (...) {
    Log::Error(std::string("Exception in ") + what);
  }
}

}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)), random_(config_.seed) {
  generation_ = ++g_generation;
  if (g_current) Log::Warning("A second engine was made while one is in use; the new one becomes current");
  g_current = this;
  clock_ = config_.clock ? std::move(config_.clock) : std::make_unique<SystemClock>();
  if (!config_.dataDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(config_.dataDir, ec);
    if (ec) Log::Error("Cannot create the data folder " + config_.dataDir.string() + ": " + ec.message());
  }
  prefs_ = std::make_unique<Preferences>(config_.dataDir / Preferences::kFileName);
  PlayerPrefs::Bind(prefs_.get());
  scene_ = std::make_unique<Scene>(*this);
  templates_ = std::make_unique<Templates>(*scene_);
  routines_ = std::make_unique<RoutineScheduler>();
  tweens_ = std::make_unique<TweenRunner>();
}

// The scene goes first: its OnDestroy hooks may still reach systems, routines and tweens.
Engine::~Engine() {
  // With this still true, Shutdown would only leave a request for the end of a frame; the teardown
  // has to happen now.
  inTick_ = false;
  Shutdown();
  scene_.reset();
  routines_.reset();
  tweens_.reset();
  templates_.reset();
  while (!systems_.empty()) systems_.pop_back();
  systemsByType_.clear();
  if (prefs_->dirty()) prefs_->Flush();
  if (PlayerPrefs::Bound() == prefs_.get()) PlayerPrefs::Bind(nullptr);
  if (g_current == this) g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

void Engine::Tick(double realSeconds) {
  if (shutDown_) return;
  const auto tickStart = std::chrono::steady_clock::now();
  frameCost_ = {};
  inTick_ = true;
  ++scene_->deferFlush_;
  // NaN, infinite and negative input count as 0. unscaledDeltaTime keeps the full real time and
  // only the scaled one is bounded: with maximumDeltaTime 0.1 and timeScale 2, a frame of 0.5 s
  // gives 0.5 unscaled and 0.2 scaled.
  const double real = std::isfinite(realSeconds) ? std::max(0.0, realSeconds) : 0.0;
  const double bounded = std::min(real, static_cast<double>(time_.maximumDeltaTime));
  const float scaled = static_cast<float>(bounded * std::max(0.0f, time_.timeScale));
  time_.unscaledDeltaTime = static_cast<float>(real);
  // Sums are kept in double: a float sum of 1/60 s steps falls minutes behind within a day.
  unscaledTimeSum_ += real;
  timeSum_ += scaled;
  time_.unscaledTime = static_cast<float>(unscaledTimeSum_);
  time_.deltaTime = scaled;
  time_.time = static_cast<float>(timeSum_);
  ++time_.frameCount;
  routines_->BeginFrame(scaled, real);

  // 2. fixed steps
  const double step = time_.fixedDeltaTime > 0 ? time_.fixedDeltaTime : 0.02;
  fixedAccumulator_ += scaled;
  int steps = 0;
  // With a step of 0.02, 0.05 s runs two steps and carries about 0.01; 0.2 s runs the full eight,
  // and fmod strips the whole steps from the 0.04 left. The small tolerance lets a step run when
  // rounding leaves the sum a hair short, which can make the rest slightly negative, hence the
  // clamp at 0.
  while (fixedAccumulator_ + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= step;
    ++steps;
    RunFixedStep();
  }
  if (fixedAccumulator_ >= step) fixedAccumulator_ = std::fmod(fixedAccumulator_, step);
  fixedAccumulator_ = std::max(0.0, fixedAccumulator_);
  // RunFixedStep put the fixed step here; Update needs the frame's own delta back.
  time_.deltaTime = scaled;

  // 3-5.
  for (size_t i = 0; i < systems_.size(); ++i) Guarded("DispatchInput", [&] { systems_[i]->DispatchInput(); });
  RunUpdate();
  scene_->RunHook(Scene::Hook::LateUpdate);

  // 6-7.
  scene_->Flush();
  // The loops over systems_ go by index because a hook may add a system, and a growing vector
  // would invalidate iterators.
  for (size_t i = 0; i < systems_.size(); ++i) Guarded("LateFrame", [&] { systems_[i]->LateFrame(); });
  for (size_t i = 0; i < systems_.size(); ++i) Guarded("Render", [&] { systems_[i]->Render(); });
  const auto tickEnd = std::chrono::steady_clock::now();
  using Ms = std::chrono::duration<double, std::milli>;
  // Drawing is what the renderer reported (a null renderer reports nothing); the rest of the
  // render pass, and everything before it but layout, is the frame's logic.
  frameCost_.logicMs = std::max(0.0, Ms(tickEnd - tickStart).count() - frameCost_.layoutMs - frameCost_.drawMs);
  lastFrameCost_ = frameCost_;

  --scene_->deferFlush_;
  inTick_ = false;
  // 8.
  if (pendingScene_ >= 0) DoLoadScene(std::exchange(pendingScene_, -1));
  // With both asked for in one frame, the new scene is built first and then shut down.
  if (shutdownPending_) Shutdown();
}

void Engine::RunFixedStep() {
  time_.inFixedStep = true;
  ++time_.fixedStepCount;
  fixedTimeSum_ += time_.fixedDeltaTime;
  time_.fixedTime = static_cast<float>(fixedTimeSum_);
  // Code that reads deltaTime inside a fixed step gets the step's length, not the frame's.
  time_.deltaTime = time_.fixedDeltaTime;
  routines_->BeginFixedStep();
  scene_->RunStarts();
  scene_->RunHook(Scene::Hook::FixedUpdate);
  routines_->ResumeFixedStep();
  templates_->PollLoads();
  for (size_t i = 0; i < systems_.size(); ++i)
    Guarded("FixedStep", [&] { systems_[i]->FixedStep(time_.fixedDeltaTime); });
  time_.inFixedStep = false;
}

void Engine::RunUpdate() {
  scene_->RunStarts();
  scene_->RunHook(Scene::Hook::Update);
  routines_->ResumeFrame();
  tweens_->Tick(time_.deltaTime, time_.unscaledDeltaTime);
}

template <class F>
void Engine::ForEachListener(F&& f) {
  ++scene_->deferFlush_;  // a listener that destroys others must not free them under us
  // A copy, since a listener may add components while the loop runs; those are not called this
  // time.
  const std::vector<Component*> snapshot = scene_->behaviours();
  for (Component* c : snapshot) {
    if (c->destroyPending_ || !c->owner_->activeInHierarchy()) continue;
    if (auto* listener = dynamic_cast<ApplicationListener*>(c)) Guarded("an application listener", [&] { f(*listener); });
  }
  --scene_->deferFlush_;
  scene_->FlushDestroyed();
}

void Engine::Pause(bool paused) {
  if (paused == paused_ || shutDown_) return;
  paused_ = paused;
  ForEachListener([paused](ApplicationListener& l) { l.OnApplicationPause(paused); });
  for (size_t i = 0; i < systems_.size(); ++i) Guarded("OnPause", [&] { systems_[i]->OnPause(paused); });
  // After the listeners and systems, so preferences they changed on pause are written too.
  if (paused) prefs_->Flush();
}

void Engine::Quit() {
  quitRequested_ = true;
  if (!shutDown_) prefs_->Flush();
}

void Engine::Shutdown() {
  if (shutDown_) return;
  if (inTick_) {  // finish the frame first; the hooks of this frame still hold pointers
    shutdownPending_ = quitRequested_ = true;
    return;
  }
  ForEachListener([](ApplicationListener& l) { l.OnApplicationQuit(); });
  for (size_t i = 0; i < systems_.size(); ++i) Guarded("OnQuit", [&] { systems_[i]->OnQuit(); });
  prefs_->Flush();
  // Set after the quit hooks and before the teardown, so a LoadScene made from OnDestroy builds
  // nothing.
  shutDown_ = true;
  scene_->Clear(false);
  routines_->StopEverything();
  tweens_->KillAll();
  if (prefs_->dirty()) prefs_->Flush();  // OnDestroy hooks may have saved
}

void Engine::RegisterScene(int index, std::function<void(Engine&)> build) { sceneBuilders_[index] = std::move(build); }

void Engine::LoadScene(int index) {
  if (!sceneBuilders_.count(index)) {
    Log::Error("Scene " + std::to_string(index) + " is not registered");
    return;
  }
  // A later request in the same frame replaces an earlier one: after 2 and then 3, only 3 is
  // loaded.
  if (inTick_)
    pendingScene_ = index;
  else
    DoLoadScene(index);
}

void Engine::DoLoadScene(int index) {
  if (shutDown_) return;
  clearingScene_ = true;
  scene_->Clear(true);
  scene_->Flush();
  clearingScene_ = false;
  // Set before the builder runs, so objects it creates already see the new index. If the builder
  // throws, the error is logged and the index stays changed.
  activeScene_ = index;
  const auto build = sceneBuilders_[index];  // the builder may register scenes itself
  Guarded("a scene builder", [&] { build(*this); });
}

}  // namespace engine
