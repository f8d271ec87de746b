/*
 * Checks that a manual clock moves only by the frame time and advances given to it, while a
 * real-time clock ignores frame time and keeps the script's offset. Continue must hand both states
 * on to the next clock.
 */
#include <gtest/gtest.h>

#include "driver/ScriptClock.h"

namespace driver {
namespace {

using namespace std::chrono_literals;

TEST(ScriptClock, AHeadlessClockMovesOnlyWithFramesAndScriptsAndSurvivesARelaunch) {
  const engine::WallClock::TimePoint start{std::chrono::seconds{1'700'000'000}};
  auto clock = ScriptClock::Manual(start);
  EXPECT_EQ(clock->NowUtc(), start);
  clock->FrameElapsed(0.5s);
  clock->Advance(3600s);
  EXPECT_EQ(clock->NowUtc(), start + 3600s + 500ms);
  EXPECT_EQ(clock->UtcOffset(clock->NowUtc()), 0s);
  auto next = clock->Continue();
  EXPECT_EQ(next->NowUtc(), clock->NowUtc());
  EXPECT_FALSE(next->followsRealTime());
}

TEST(ScriptClock, AWindowClockFollowsRealTimePlusTheOffsetAcrossARelaunch) {
  auto clock = ScriptClock::FollowingRealTime();
  clock->FrameElapsed(10s);  // real time moves by itself
  EXPECT_LT(std::chrono::abs(clock->NowUtc() - std::chrono::system_clock::now()), 5s);
  clock->Advance(-7200s);
  auto next = clock->Continue();
  const auto behind = std::chrono::system_clock::now() - next->NowUtc();
  // Five seconds either side of 7200 absorb the real time passing between the calls.
  EXPECT_GT(behind, 7195s);
  EXPECT_LT(behind, 7205s);
}

}  // namespace
}  // namespace driver
