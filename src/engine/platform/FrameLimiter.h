#pragma once
// Paces the loop to a target frame rate against a schedule of deadlines, so sleep overshoot
// does not accumulate; a loop that falls more than a frame behind starts a new schedule
// instead of rushing to catch up.
namespace engine {

class FrameLimiter {
 public:
  void SetTarget(int fps) { fps_ = fps; }
  int target() const { return fps_; }
  // Starts the schedule at `now` (seconds).
  void Reset(double now) { deadline_ = now; }
  // Called when a frame is done: how long to wait before the next one starts.
  double Wait(double now);

 private:
  int fps_ = 60;
  double deadline_ = 0;
};

}  // namespace engine
