// The initial parameters: the fixed targets, and what each generator can and cannot draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "minigames/InitialParameters.h"

namespace {

// Draws parameters from `InitialParameters::For` and compares them with tables written out here: a
// fixed number, nothing, or a list of ints or reals. The random generators are sampled a few
// hundred times, since a single draw shows neither the range nor the ends of a size count. Each
// test makes its own `engine::Random` with a constant seed, so the order and number of draws
// decide what a test sees.
TEST(InitialParameters, FixedTargetsAndEmptyParametersAreAsTheTableSays) {
  engine::Random r(1);
  const std::pair<int32_t, float> fixed[] = {{6, 6}, {12, 5}, {15, 2.5f}, {18, 5}, {21, 5}, {26, 4}, {31, 2.5f}, {32, 2.5f}, {33, 5}};
  for (auto [id, value] : fixed) EXPECT_EQ(InitialParameters::For(id, r).Number(-1), value) << id;
  for (int32_t id : {4, 7, 8, 9, 13, 24, 28, 29, 30, 34, 35, 36}) EXPECT_TRUE(InitialParameters::For(id, r).empty()) << id;
  // Ids 0 and 37 lie just outside 1 to 36, and each id in between has its place in one of this
  // file's tables.
  EXPECT_TRUE(InitialParameters::For(0, r).empty());
  EXPECT_TRUE(InitialParameters::For(37, r).empty());
}

// Many draws of each generator stay inside its range, keep their size, and are distinct where
// the rule says so.
TEST(InitialParameters, EveryGeneratorDrawsWithinItsRange) {
  struct Case {
    int32_t id;
    size_t minSize, maxSize;
    int32_t low, high;  // every value in [low, high]
    bool distinct;
  } cases[] = {
      {3, 3, 4, 1, 7, true},   {5, 8, 8, 0, 8, false},  {10, 2, 3, 1, 7, true}, {14, 3, 4, 1, 5, true},
      {16, 7, 7, 1, 2, false}, {17, 1, 2, 1, 2, true},  {19, 7, 7, 1, 2, false}, {20, 1, 2, 1, 2, true},
      {22, 2, 2, 1, 6, true},  {23, 2, 2, 130, 360, true}, {27, 4, 8, 1, 9, true},
  };
  engine::Random r(7);
  for (const Case& c : cases) {
    std::set<size_t> sizes;
    for (int n = 0; n < 300; ++n) {
      const std::vector<int32_t> v = InitialParameters::For(c.id, r).Ints();
      sizes.insert(v.size());
      ASSERT_GE(v.size(), c.minSize) << c.id;
      ASSERT_LE(v.size(), c.maxSize) << c.id;
      for (int32_t x : v) ASSERT_TRUE(x >= c.low && x <= c.high) << c.id << ": " << x;
      if (c.distinct) {
        // The set drops repeats, so a draw of {3, 3, 5} would give 2 against 3 and fail.
        ASSERT_EQ(std::set<int32_t>(v.begin(), v.end()).size(), v.size()) << c.id;
      }
      if (c.id == 23) {
        for (int32_t a : v) ASSERT_EQ(a % 10, 0);
      }
    }
    // The upper bound of a count range is excluded, and both ends below it are reached.
    EXPECT_EQ(*sizes.begin(), c.minSize) << c.id;
    // The set is ordered, so its first and last entries are the smallest and largest sizes drawn.
    // For id 27 that means 4 and 8 must both turn up within the 300 draws.
    EXPECT_EQ(*sizes.rbegin(), c.maxSize) << c.id;
  }
  for (int n = 0; n < 300; ++n) {
    const std::vector<float> marks = InitialParameters::For(1, r).Reals();
    ASSERT_EQ(marks.size(), 5u);
    for (float m : marks) ASSERT_TRUE(m >= -1 && m <= -0.1f) << m;
  }
}

TEST(InitialParameters, TheChoosingGeneratorsReachEveryOption) {
  struct Case {
    int32_t id;
    const std::vector<std::vector<int32_t>>& options;
  } cases[] = {{2, InitialParameters::Melodies()}, {11, InitialParameters::DrumOrders()}, {25, InitialParameters::PadOrders()}};
  engine::Random r(3);
  for (const Case& c : cases) {
    std::set<std::vector<int32_t>> seen;
    for (int n = 0; n < 200; ++n) {
      const std::vector<int32_t> v = InitialParameters::For(c.id, r).Ints();
      ASSERT_NE(std::find(c.options.begin(), c.options.end(), v), c.options.end()) << c.id;
      seen.insert(v);
    }
    // Every draw was found among the options, so equal counts mean each option came up at least
    // once. A duplicate in the options would keep `seen` smaller and fail here.
    EXPECT_EQ(seen.size(), c.options.size()) << c.id;
  }
  EXPECT_EQ(InitialParameters::DrumOrders().front(), (std::vector<int32_t>{5, 2, 3, 3, 4, 4, 7}));
  EXPECT_EQ(InitialParameters::PadOrders().back(), (std::vector<int32_t>{1, 7, 8, 5, 3, 1, 8}));
}

}  // namespace
