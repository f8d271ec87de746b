// The engine's generator: integer ranges leave out the upper bound, float ranges keep both.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

TEST(RandomRange, IntegersStayInTheHalfOpenRangeAndReachEveryValue) {
  struct Case {
    int min, max;
    std::set<int> expected;
  };
  // Equal or reversed bounds leave no value to pick from, so the lower argument itself is
  // returned: (7, 3) gives 7.
  const Case cases[] = {
      {0, 3, {0, 1, 2}}, {-2, 1, {-2, -1, 0}}, {0, 1, {0}}, {5, 5, {5}}, {7, 3, {7}},
  };
  engine::Random random(42);
  for (const Case& k : cases) {
    std::set<int> seen;
    // The fixed seed makes the draws repeatable, and 500 of them are ample to reach at most three
    // values.
    for (int i = 0; i < 500; ++i) seen.insert(random.Range(k.min, k.max));
    EXPECT_EQ(seen, k.expected) << k.min << ".." << k.max;
  }
}

TEST(RandomRange, FloatsStayInsideBothEndsInEitherOrder) {
  engine::Random random(7);
  // Each starts at the far end, so the draws must pull both towards the true limits.
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = random.Range(2.0f, 3.0f);
    ASSERT_GE(v, 2.0f);
    ASSERT_LE(v, 3.0f);
    lo = std::min(lo, v - 2);
    hi = std::max(hi, v - 2);
    // Unlike the integer form, reversed float bounds span the same interval.
    const float r = random.Range(1.0f, -1.0f);
    ASSERT_GE(r, -1.0f);
    ASSERT_LE(r, 1.0f);
  }
  EXPECT_LT(lo, 0.001f);  // spread over the whole range
  EXPECT_GT(hi, 0.999f);
  EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomRange, TheSameSeedGivesTheSameSequence) {
  engine::Random a(99), b(99);
  for (int i = 0; i < 50; ++i) {
    // Mixing both kinds of draw checks that they advance the state alike.
    ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    ASSERT_EQ(a.Value(), b.Value());
  }
}
