/*
 * Drives started routines from one list. Start runs a routine up to its first wait, where Park
 * records what it waits for; each pass then asks Ready and resumes the leaf of those that are due.
 * BeginFrame has to come before ResumeFrame, since a frame wait is only over once the frame number
 * has moved. Ending takes two steps: done is set first, then Release destroys the coroutine and
 * Sweep drops the entry.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

namespace routine_detail {

void Park(RoutineState* state, Routine::Handle leaf, Wait wait) noexcept {
  if (state && state->scheduler) state->scheduler->Park(*state, leaf, std::move(wait));
}
void SetLeaf(RoutineState* state, Routine::Handle leaf) noexcept {
  if (state) state->leaf = leaf;
}
bool Failed(const RoutineState* state) noexcept { return state && state->failed; }
void Fail(RoutineState* state) noexcept {
  if (state) state->failed = true;
}
// Only marks the end: the coroutine is still inside its final suspend here, so Resume destroys it
// after control returns.
void Finish(RoutineState* state) noexcept {
  if (state) state->done = true;
}

}  // namespace routine_detail

using routine_detail::WaitKind;

RoutineScheduler::~RoutineScheduler() {
  StopEverything();
  for (auto& s : active_) s->scheduler = nullptr;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* host) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  auto state = std::make_shared<RoutineState>();
  state->scheduler = this;
  state->root = state->leaf = h;
  h.promise().state = state.get();
  if (host) {
    state->host = host;
    state->hostLife = host->LifeToken();
    ++host->routineCount_;
  }
  active_.push_back(state);
  Resume(state);
  return RoutineHandle(state);
}

void RoutineScheduler::Stop(RoutineState& state) {
  if (state.done && !state.root) return;
  state.done = true;
  // A routine that stops itself is still executing, and destroying its frame now would pull it
  // from under the running code; Resume releases it once it suspends.
  if (!state.running) Release(state);
}

void RoutineScheduler::StopAll(const Component* host) {
  if (!host || host->routineCount_ == 0) return;
  for (size_t i = 0; i < active_.size(); ++i) {
    auto s = active_[i];
    if (s->host == host && !s->done) Stop(*s);
  }
}

void RoutineScheduler::StopEverything() {
  for (size_t i = 0; i < active_.size(); ++i) {
    auto s = active_[i];
    if (!s->done || s->root) Stop(*s);
  }
  Sweep();
}

void RoutineScheduler::BeginFrame(double scaledDelta, double realDelta) {
  time_ += scaledDelta;
  realTime_ += realDelta;
  ++frame_;
}

void RoutineScheduler::Park(RoutineState& state, Routine::Handle leaf, routine_detail::Wait wait) {
  state.leaf = leaf;
  state.wait = std::move(wait);
  // The stamp makes every wait last at least one pass: parked in frame 7, even WaitSeconds{0} is
  // not ready before frame 8. With time_ at 10, WaitSeconds{1.5f} sets until to 11.5.
  state.stamp = state.wait.kind == WaitKind::FixedStep ? fixedStep_ : frame_;
  if (state.wait.kind == WaitKind::Seconds) state.until = time_ + state.wait.seconds;
  if (state.wait.kind == WaitKind::RealSeconds) state.until = realTime_ + state.wait.seconds;
}

bool RoutineScheduler::Ready(RoutineState& state, bool fixedPass) {
  if (state.done || state.running) return false;
  if (state.host) {
    auto life = state.hostLife.lock();
    // The token is checked before the host is touched, as the raw pointer may outlive the
    // component.
    if (!life || !*life) {
      Stop(state);
      return false;
    }
  }
  const WaitKind kind = state.wait.kind;
  if (fixedPass) return kind == WaitKind::FixedStep && fixedStep_ > state.stamp;
  if (kind == WaitKind::FixedStep || frame_ <= state.stamp) return false;
  switch (kind) {
    case WaitKind::Seconds: return time_ >= state.until;
    case WaitKind::RealSeconds: return realTime_ >= state.until;
    case WaitKind::Until:
      try {
        return !state.wait.predicate || state.wait.predicate();
      } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception in its wait condition: ") + e.what());
      } catch (...) {
        Log::Error("Routine ended by an exception in its wait condition");
      }
      Stop(state);
      return false;
    default: return true;
  }
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->done || !state->leaf) return;
  state->running = true;
  // Cleared before resuming, because the routine may park again during the call and that new wait
  // must stay.
  state->wait = {};
  state->leaf.resume();
  state->running = false;
  if (state->done) Release(*state);
}

void RoutineScheduler::Release(RoutineState& state) {
  if (state.root) {
    // Root is emptied before the destroy, so a Stop coming from a destructor in the frame finds
    // nothing left to destroy.
    auto root = std::exchange(state.root, {});
    state.leaf = {};
    root.destroy();
  }
  if (state.host) {
    auto life = state.hostLife.lock();
    if (life && state.host->routineCount_ > 0) --state.host->routineCount_;
    state.host = nullptr;
  }
  state.wait = {};
}

void RoutineScheduler::ResumeFixedStep() {
  ++passDepth_;
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    auto s = active_[i];
    if (Ready(*s, true)) Resume(s);
  }
  --passDepth_;
  Sweep();
}

void RoutineScheduler::ResumeFrame() {
  ++passDepth_;
  const size_t n = active_.size();
  // Routines started during the pass land beyond n and wait for a later one. Indexing and the
  // copied pointer stay valid when active_ grows.
  for (size_t i = 0; i < n; ++i) {
    auto s = active_[i];
    if (Ready(*s, false)) Resume(s);
  }
  --passDepth_;
  Sweep();
}

void RoutineScheduler::Sweep() {
  // An outer pass still walks active_ by index, so erasing waits until the last one ends.
  if (passDepth_ > 0) return;
  std::erase_if(active_, [](const std::shared_ptr<RoutineState>& s) { return s->done && !s->root; });
}

int RoutineScheduler::activeCount() const {
  return static_cast<int>(std::count_if(active_.begin(), active_.end(), [](auto& s) { return !s->done; }));
}

}  // namespace engine
