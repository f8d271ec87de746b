/*
 * Links nested routines into a chain that shares one scheduler state, whose leaf is the coroutine
 * to resume next. A Routine owns its coroutine frame until release() gives it up. A RoutineHandle
 * shares only the state and stops it through the scheduler.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// An empty or finished routine must skip await_suspend, which needs a promise to link.
bool Routine::await_ready() const noexcept { return !handle_ || handle_.done(); }

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
  promise_type& nested = handle_.promise();
  nested.parent = awaiting;
  nested.state = awaiting.promise().state;
  routine_detail::SetLeaf(nested.state, handle_);
  return handle_;
}

void Routine::promise_type::unhandled_exception() noexcept {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Log::Error("Routine ended by an exception: " + what);
  // Marked failed, the chain ends at the final suspend instead of resuming the parent.
  routine_detail::Fail(state);
}

bool RoutineHandle::IsRunning() const { return state_ && !state_->done; }

void RoutineHandle::Stop() {
  if (state_ && state_->scheduler) state_->scheduler->Stop(*state_);
}

}  // namespace engine
