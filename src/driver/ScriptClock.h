#pragma once
// The wall clock of a scripted run, which the clock command can move. Headless it stands still
// between frames and moves by each frame's time, so a run is the same on every machine; in a
// window it follows real time plus the offset the script added.
#include <chrono>
#include <memory>

#include "engine/core/WallClock.h"

namespace driver {

class ScriptClock final : public engine::WallClock {
 public:
  static std::unique_ptr<ScriptClock> Manual(TimePoint start);
  static std::unique_ptr<ScriptClock> FollowingRealTime();

  TimePoint NowUtc() const override;
  std::chrono::seconds UtcOffset(TimePoint when) const override;

  void Advance(std::chrono::duration<double> by);
  // A frame went by: a manual clock moves with it, a real one has moved by itself.
  void FrameElapsed(std::chrono::duration<double> frame);
  // A clock for the next launch that goes on from this one's time.
  std::unique_ptr<ScriptClock> Continue() const;
  bool followsRealTime() const { return real_; }

 private:
  ScriptClock(bool real, TimePoint manualNow) : real_(real), now_(manualNow) {}
  bool real_;
  TimePoint now_;                                // manual
  std::chrono::system_clock::duration offset_{};  // real
  engine::SystemClock system_;
};

}  // namespace driver
