#pragma once
// Resumable routines on C++20 coroutines. A routine is a function returning Routine that
// co_awaits one of the waits below; the engine resumes it in the frame order:
//   co_await NextFrame{};            next Update pass
//   co_await NextFixedStep{};        after the next FixedUpdate pass
//   co_await WaitSeconds{1.5f};      game (scaled) time: never ends while timeScale is 0
//   co_await WaitRealSeconds{1.5f};  real (unscaled) time
//   co_await WaitUntil{[]{...}};     checked once per frame
//   co_await OtherRoutine();         runs the nested routine to its end
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;  // scheduler bookkeeping, defined by the engine

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine runs it nested, to its end (control passes straight to it).
  bool await_ready() const noexcept;
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume() const noexcept {}

  Handle release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

struct NextFrame {};
struct NextFixedStep {};
struct WaitSeconds { float seconds; };
struct WaitRealSeconds { float seconds; };
struct WaitUntil { std::function<bool()> predicate; };

// Stops a started routine; reads as not running once it ended for any reason.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  void Stop();

 private:
  std::shared_ptr<RoutineState> state_;
};

}  // namespace engine

#include "engine/core/RoutineDetail.h"
