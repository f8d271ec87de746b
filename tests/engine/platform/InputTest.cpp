/*
 * Feeds pointer, wheel and back-key events to Input and checks what a frame then sees. Events
 * gather between frames and BeginFrame turns them into the state of the new frame, so the tests
 * call it before they read. A further BeginFrame with no new events shows what lasts and what is
 * cleared.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"

namespace engine {
namespace {

// A missing finger fails the test by itself; Canceled is returned because no caller expects it.
PointerPhase PhaseOf(const Input& input, int finger) {
  for (const Touch& t : input.touches())
    if (t.fingerId == finger) return t.phase;
  ADD_FAILURE() << "no finger " << finger;
  return PointerPhase::Canceled;
}

TEST(Input, ATapBetweenTwoFramesStillEnds) {
  Input input;
  input.PointerDown(0, {5, 5});
  input.PointerUp(0, {5, 5});
  input.BeginFrame();
  // The button can report both edges in one frame, but a touch has a single phase, so its end
  // waits for the next frame.
  EXPECT_TRUE(input.GetMouseButtonDown());
  EXPECT_TRUE(input.GetMouseButtonUp());
  EXPECT_FALSE(input.GetMouseButton());
  EXPECT_EQ(PhaseOf(input, 0), PointerPhase::Began);
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(PhaseOf(input, 0), PointerPhase::Ended);
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(Input, PhasesOfAPressDragAndRelease) {
  Input input;
  input.PointerDown(1, {0, 0});
  input.BeginFrame();
  EXPECT_EQ(PhaseOf(input, 1), PointerPhase::Began);
  input.BeginFrame();
  EXPECT_EQ(PhaseOf(input, 1), PointerPhase::Stationary);
  input.PointerMove(1, {3, 4});
  input.BeginFrame();
  EXPECT_EQ(PhaseOf(input, 1), PointerPhase::Moved);
  EXPECT_EQ(input.touches()[0].deltaPosition, Vec2(3, 4));
  input.PointerUp(1, {3, 4});
  input.BeginFrame();
  EXPECT_EQ(PhaseOf(input, 1), PointerPhase::Ended);
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(Input, MultiTouchOffKeepsOnlyTheFirstFinger) {
  Input input;
  input.multiTouchEnabled = false;
  input.PointerDown(0, {1, 1});
  input.PointerDown(1, {2, 2});
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches()[0].fingerId, 0);
}

TEST(Input, WheelAndBackLastOneFrame) {
  Input input;
  input.Wheel(1);
  // Notches within one frame add up: 1 + 0.5 = 1.5.
  input.Wheel(0.5f);
  input.BackKey();
  input.BeginFrame();
  EXPECT_FLOAT_EQ(input.wheelDelta(), 1.5f);
  EXPECT_TRUE(input.backPressed());
  input.BeginFrame();
  EXPECT_EQ(input.wheelDelta(), 0);
  EXPECT_FALSE(input.backPressed());
}

}  // namespace
}  // namespace engine
