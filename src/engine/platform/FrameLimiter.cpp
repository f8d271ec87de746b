/*
 * Works out how long to sleep until the next frame deadline.
 */
#include "engine/platform/FrameLimiter.h"

namespace engine {

double FrameLimiter::Wait(double now) {
  if (fps_ <= 0) {
    deadline_ = now;
    return 0;
  }
  double period = 1.0 / fps_;
  double next = deadline_ + period;
  if (now >= next) {
    // At 50 fps with next = 1.00, a now of 1.01 keeps 1.00, while 1.03 restarts the schedule from
    // 1.03.
    deadline_ = now - next > period ? now : next;
    return 0;
  }
  deadline_ = next;
  return next - now;
}

}  // namespace engine
