// The Verlet rope: how many segments it gets, that tied ends hold it, that it hangs without
// stretching and that degenerate shapes stay finite.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/VerletRope.h"

namespace engine {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
constexpr float kStep = 0.02f;

// One bad particle in the middle would not show at the ends, so each point is looked at;
// std::isfinite turns down NaN as well as infinity.
bool Finite(const VerletRope& rope) {
  for (const Vec3& p : rope.Points())
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  return true;
}

// A positive total is taken as it is. Otherwise length times perUnit is rounded up, so 2.2 * 2 =
// 4.4 gives 5, and a zero or NaN product ends as one segment.
TEST(VerletRope, SegmentCountComesFromTheTotalOrTheLengthAndIsNeverZero) {
  const struct {
    int total;
    float length, perUnit;
    int segments;
  } cases[] = {{5, 0.5f, 2, 5}, {0, 0.5f, 2, 1}, {0, 2.2f, 2, 5}, {-3, 0, 2, 1}, {0, 0, 0, 1}, {0, NAN, 2, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(VerletRope::SegmentsFor(c.total, c.length, c.perUnit), c.segments) << c.total << " " << c.length;
    VerletRope rope;
    rope.Build({0, 0, 0}, {1, 0, 0}, c.length, VerletRope::SegmentsFor(c.total, c.length, c.perUnit));
    EXPECT_EQ(rope.segments(), c.segments);
    EXPECT_EQ(rope.particles().size(), static_cast<size_t>(c.segments) + 1);
  }
}

TEST(VerletRope, LaidAlongTheNormalisedDirectionWithItsEndsTied) {
  VerletRope rope;
  // The direction becomes (0, 0, 1) and the length 2 splits into 4 segments of 0.5, so particle 2
  // lies at z = 3 + 2 * 0.5 = 4.
  rope.Build({1, 2, 3}, {1, 2, 13}, 2, 4);  // ten apart, two long: the far end is tied beyond reach
  EXPECT_NEAR(rope.particles()[2].Position().z, 4.0f, 1e-5f);
  EXPECT_TRUE(rope.particles().front().IsBound());
  EXPECT_TRUE(rope.particles().back().IsBound());
  EXPECT_EQ(rope.particles().back().Position().z, 13.0f);
}

TEST(VerletRope, WithEveryParticleTiedNothingMoves) {
  VerletRope rope;
  // One segment means two particles, both tied, so gravity has nothing free to pull on.
  rope.Build({0, 1, 0}, {0.5f, 1, 0}, 0.5f, 1);
  for (int i = 0; i < 100; ++i) rope.Step(kGravity, kStep);
  EXPECT_EQ(rope.particles()[0].Position().y, 1.0f);
  EXPECT_EQ(rope.particles()[1].Position().x, 0.5f);
  EXPECT_EQ(rope.particles()[1].Velocity().Length(), 0.0f);
}

TEST(VerletRope, AFreeEndHangsUnderItsTieWithinItsLength) {
  VerletRope rope;
  rope.Build({0, 3, 0}, {2, 3, 0}, 2, 5);  // laid out sideways, then let go at the far end
  rope.particles().back().UnBind();
  for (int i = 0; i < 400; ++i) rope.Step(kGravity, kStep);
  EXPECT_TRUE(Finite(rope));
  // Up to 5 % of stretch is allowed, 2.1 in all, both along the rope and straight from the tie.
  EXPECT_LT(rope.CurrentLength(), 2 * 1.05f);
  const Vec3 end = rope.particles().back().Position();
  EXPECT_LT(end.y, 3 - 1.5f) << "it swung down";
  EXPECT_LE((end - Vec3{0, 3, 0}).Length(), 2 * 1.05f);
}

TEST(VerletRope, TiedEndsFollowWhatTheyAreTiedTo) {
  VerletRope rope;
  rope.Build({0, 0, 0}, {1, 0, 0}, 1, 4);
  // Four segments have particles 0 to 4, so 4 is the tied far end. Its new place is about 0.71
  // from the start, within the length of 1.
  rope.MoveBound(4, {0.5f, -0.5f, 0});
  rope.MoveBound(99, {5, 5, 5});  // no such particle
  rope.Step(kGravity, kStep);
  EXPECT_EQ(rope.particles().back().Position().y, -0.5f);
  EXPECT_EQ(rope.particles().front().Position().x, 0.0f);
}

TEST(VerletRope, CoincidentParticlesAndZeroLengthStayFinite) {
  const struct {
    Vec3 start, end;
    float length;
  } cases[] = {{{0, 0, 0}, {0, 0, 0}, 1}, {{0, 0, 0}, {1, 0, 0}, 0}, {{2, 2, 2}, {2, 2, 2}, 0}};
  for (const auto& c : cases) {
    VerletRope rope;
    rope.Build(c.start, c.end, c.length, 3);
    rope.particles().back().UnBind();
    // Neighbours at distance zero have no direction between them, and dividing by that distance
    // would give NaN.
    for (auto& p : rope.particles())
      if (p.IsFree()) p.SetPosition(c.start);  // every free one on top of the tie
    for (int i = 0; i < 50; ++i) rope.Step(kGravity, kStep);
    EXPECT_TRUE(Finite(rope)) << c.length;
  }
}

}  // namespace
}  // namespace engine
