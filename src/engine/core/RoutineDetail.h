#pragma once
// The coroutine promise behind Routine. Kept apart from Routine.h so game code reads only the
// waits; the scheduler's bookkeeping (RoutineState) stays opaque here.
#include <coroutine>
#include <functional>
#include <utility>

#include "engine/core/Routine.h"

namespace engine {

namespace routine_detail {

enum class WaitKind { None, Frame, FixedStep, Seconds, RealSeconds, Until };

struct Wait {
  WaitKind kind = WaitKind::None;
  float seconds = 0;
  std::function<bool()> predicate;
};

// Defined by the scheduler (RoutineScheduler.cpp).
void Park(RoutineState* state, Routine::Handle leaf, Wait wait) noexcept;
void SetLeaf(RoutineState* state, Routine::Handle leaf) noexcept;
bool Failed(const RoutineState* state) noexcept;
void Fail(RoutineState* state) noexcept;
void Finish(RoutineState* state) noexcept;

}  // namespace routine_detail

struct Routine::promise_type {
  RoutineState* state = nullptr;  // set when the routine is started or nested
  Handle parent;                  // the routine awaiting this one; null for a started one

  Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
  // Lazy: nothing runs until the scheduler (or an awaiting routine) resumes it.
  std::suspend_always initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept {
      promise_type& p = self.promise();
      if (p.parent && !routine_detail::Failed(p.state)) {
        routine_detail::SetLeaf(p.state, p.parent);
        return p.parent;
      }
      routine_detail::Finish(p.state);
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  // Logs and ends the whole routine, nested callers included.
  void unhandled_exception() noexcept;

  struct WaitAwaiter {
    RoutineState* state;
    routine_detail::Wait wait;
    bool await_ready() noexcept { return false; }
    void await_suspend(Handle self) noexcept { routine_detail::Park(state, self, std::move(wait)); }
    void await_resume() noexcept {}
  };
  WaitAwaiter await_transform(NextFrame) { return {state, {routine_detail::WaitKind::Frame, 0, {}}}; }
  WaitAwaiter await_transform(NextFixedStep) { return {state, {routine_detail::WaitKind::FixedStep, 0, {}}}; }
  WaitAwaiter await_transform(WaitSeconds w) { return {state, {routine_detail::WaitKind::Seconds, w.seconds, {}}}; }
  WaitAwaiter await_transform(WaitRealSeconds w) {
    return {state, {routine_detail::WaitKind::RealSeconds, w.seconds, {}}};
  }
  WaitAwaiter await_transform(WaitUntil w) {
    return {state, {routine_detail::WaitKind::Until, 0, std::move(w.predicate)}};
  }
  Routine& await_transform(Routine& nested) noexcept { return nested; }
  Routine&& await_transform(Routine&& nested) noexcept { return std::move(nested); }
};

}  // namespace engine
