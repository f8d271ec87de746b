/*
 * Answers the game's time questions from one of two sources: the stored moment now_ for a manual
 * clock, or the system clock plus offset_ for a real one. The flag real_ picks the source at
 * construction, and Advance moves whichever value is in use.
 */
#include "driver/ScriptClock.h"

namespace driver {

namespace {
std::chrono::system_clock::duration Ticks(std::chrono::duration<double> d) {
  return std::chrono::duration_cast<std::chrono::system_clock::duration>(d);
}
}  // namespace

std::unique_ptr<ScriptClock> ScriptClock::Manual(TimePoint start) {
  return std::unique_ptr<ScriptClock>(new ScriptClock(false, start));
}

std::unique_ptr<ScriptClock> ScriptClock::FollowingRealTime() {
  return std::unique_ptr<ScriptClock>(new ScriptClock(true, {}));
}

engine::WallClock::TimePoint ScriptClock::NowUtc() const { return real_ ? system_.NowUtc() + offset_ : now_; }

std::chrono::seconds ScriptClock::UtcOffset(TimePoint when) const {
  // Headless runs keep to UTC so they do not depend on the machine's zone.
  return real_ ? system_.UtcOffset(when) : std::chrono::seconds{0};
}

void ScriptClock::Advance(std::chrono::duration<double> by) {
  if (real_) offset_ += Ticks(by);
  else now_ += Ticks(by);
}

void ScriptClock::FrameElapsed(std::chrono::duration<double> frame) {
  if (!real_) now_ += Ticks(frame);
}

std::unique_ptr<ScriptClock> ScriptClock::Continue() const {
  // Both values are carried over, so a real clock set one hour ahead is still one hour ahead after
  // a relaunch.
  auto next = std::unique_ptr<ScriptClock>(new ScriptClock(real_, now_));
  next->offset_ = offset_;
  return next;
}

}  // namespace driver
