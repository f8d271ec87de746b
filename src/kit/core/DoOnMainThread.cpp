/*
 * Callers leave their actions in one static queue behind a lock, and Update empties it on the main
 * thread. The queue belongs to the process and not to a component, so it can outlive an engine;
 * Awake compares engine generations and clears it when the engine has changed.
 */
#include "kit/core/DoOnMainThread.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void DoOnMainThread::QueueOnMainThread(std::function<void()> action) {
  if (!action) return;
  std::lock_guard guard(lock_);
  queue_.push_back(std::move(action));
}

size_t DoOnMainThread::PendingCount() {
  std::lock_guard guard(lock_);
  return queue_.size();
}

void DoOnMainThread::Awake() {
  // Actions left over from an engine that is gone would reach objects that no longer exist.
  std::lock_guard guard(lock_);
  if (generation_ == engine().generation()) return;
  generation_ = engine().generation();
  if (!queue_.empty()) engine::Log::Warning("DoOnMainThread: dropping " + std::to_string(queue_.size()) + " stale actions");
  queue_.clear();
}

void DoOnMainThread::Start() { gameObject().DontDestroyOnLoad(); }

bool DoOnMainThread::TakeOne(std::function<void()>& action) {
  std::lock_guard guard(lock_);
  if (queue_.empty()) return false;
  action = std::move(queue_.front());
  queue_.pop_front();
  return true;
}

void DoOnMainThread::Update() {
  std::function<void()> action;
  // TakeOne lets go of the lock before the action runs, so an action may call QueueOnMainThread
  // itself without deadlock.
  while (TakeOne(action)) {
    // Caught for each action, so one that throws does not stop those behind it.
    try {
      action();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("DoOnMainThread: ") + e.what());
    } catch (...) {
      engine::Log::Error("DoOnMainThread: unknown exception");
    }
  }
}
