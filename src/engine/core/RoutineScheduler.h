#pragma once
// Owns every started routine and resumes it at its place in the frame: ResumeFixedStep after
// FixedUpdate, ResumeFrame after Update. A routine ends when it returns, when stopped, when its
// host component is destroyed or deactivated, or when an exception escapes it (logged).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

struct RoutineState {
  class RoutineScheduler* scheduler = nullptr;
  Routine::Handle root;  // owned: destroying it destroys the nested frames too
  Routine::Handle leaf;  // innermost suspended routine: the one to resume
  Component* host = nullptr;
  std::weak_ptr<bool> hostLife;
  routine_detail::Wait wait;
  double until = 0;    // Seconds / RealSeconds
  int64_t stamp = 0;   // frame or fixed step in which the wait began
  bool running = false;
  bool done = false;
  bool failed = false;
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs `routine` at once up to its first wait. `host` may be null (ends only by itself).
  RoutineHandle Start(Routine routine, Component* host);
  void Stop(RoutineState& state);
  void StopAll(const Component* host);
  void StopEverything();

  // Clock and counters, advanced by the engine at the start of each frame / fixed step.
  void BeginFrame(double scaledDelta, double realDelta);
  void BeginFixedStep() { ++fixedStep_; }
  void ResumeFixedStep();
  void ResumeFrame();

  int activeCount() const;
  double time() const { return time_; }
  double realTime() const { return realTime_; }

  // Called from the awaiters (RoutineDetail.h).
  void Park(RoutineState& state, Routine::Handle leaf, routine_detail::Wait wait);

 private:
  bool Ready(RoutineState& state, bool fixedPass);
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Release(RoutineState& state);
  void Sweep();
  std::vector<std::shared_ptr<RoutineState>> active_;
  double time_ = 0;
  double realTime_ = 0;
  int64_t frame_ = 0;
  int64_t fixedStep_ = 0;
  int passDepth_ = 0;
};

}  // namespace engine
