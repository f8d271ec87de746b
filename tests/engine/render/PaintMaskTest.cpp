// The paint mask's count of texels still differing from clean, against a brute count of the
// mask itself.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/PaintMask.h"

namespace engine {
namespace {

int64_t CountDirty(const PaintMask& mask) {
  int64_t n = 0;
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x) n += mask.IsClean(x, y) ? 0 : 1;
  return n;
}

TEST(PaintMask, AFreshSurfaceReportsEveryTexel) {
  for (auto [w, h] : {std::pair{512, 512}, {64, 32}, {16, 16}}) {
    PaintMask mask(w, h);
    EXPECT_EQ(mask.DirtyCount(), static_cast<int64_t>(w) * h) << w << "x" << h;
    EXPECT_EQ(CountDirty(mask), mask.DirtyCount());
  }
}

TEST(PaintMask, AStrokeLowersTheCountByExactlyTheTexelsItNewlyCovered) {
  PaintMask mask(64, 64);
  // A dab of radius 1.5 around a texel centre covers that texel and its eight neighbours...
  EXPECT_EQ(mask.Paint({20.5f / 64, 20.5f / 64}, 1.5f), 9);
  EXPECT_EQ(mask.DirtyCount(), 64 * 64 - 9);
  // ...and one overlapping it by a column covers only the new six.
  EXPECT_EQ(mask.Paint({21.5f / 64, 20.5f / 64}, 1.5f), 3);
  EXPECT_EQ(mask.DirtyCount(), 64 * 64 - 12);
  const int64_t before = mask.DirtyCount();
  const int64_t turned = mask.Stroke({0.1f, 0.8f}, {0.9f, 0.7f}, 3);
  EXPECT_GT(turned, 0);
  EXPECT_EQ(mask.DirtyCount(), before - turned);
  EXPECT_EQ(CountDirty(mask), mask.DirtyCount());
}

TEST(PaintMask, RepaintingCleanTexelsChangesNothing) {
  PaintMask mask(32, 32);
  mask.Paint({0.5f, 0.5f}, 4);
  const int64_t count = mask.DirtyCount();
  const uint64_t version = mask.version();
  EXPECT_EQ(mask.Paint({0.5f, 0.5f}, 4), 0);
  EXPECT_EQ(mask.Paint({0.5f, 0.5f}, 2), 0);
  EXPECT_EQ(mask.DirtyCount(), count);
  EXPECT_EQ(mask.version(), version) << "nothing turned, nothing to redraw";
}

TEST(PaintMask, BrushesAtTheEdgesClipAndAFullyPaintedSurfaceReportsZero) {
  PaintMask mask(32, 16);
  EXPECT_EQ(mask.Paint({0, 0}, 1), 1) << "a corner dab keeps to the mask";
  EXPECT_EQ(mask.Paint({-5, 3}, 2), 0) << "off the surface";
  EXPECT_EQ(mask.Paint({0.5f, 0.5f}, 0), 0);
  for (int y = 0; y < 16; ++y) mask.Stroke({0, (y + 0.5f) / 16}, {1, (y + 0.5f) / 16}, 1);
  EXPECT_EQ(mask.DirtyCount(), 0);
  EXPECT_EQ(CountDirty(mask), 0);
  mask.Reset();
  EXPECT_EQ(mask.DirtyCount(), 32 * 16);
}

// What a view has to draw again: the bounds of the texels turned since it last looked.
TEST(PaintMask, TheChangedRectangleHoldsWhatTurnedSinceTheLastLook) {
  PaintMask mask(64, 32);
  EXPECT_EQ(mask.TakeChanged().width, 64) << "a fresh mask is all to draw";
  EXPECT_TRUE(mask.TakeChanged().empty());
  mask.Paint({20.5f / 64, 10.5f / 32}, 1.5f);   // texels 19..21 x 9..11
  mask.Paint({40.5f / 64, 12.5f / 32}, 0.5f);   // texel 40, 12
  const ImageRect r = mask.TakeChanged();
  EXPECT_EQ(r.x, 19);
  EXPECT_EQ(r.y, 9);
  EXPECT_EQ(r.width, 40 - 19 + 1);
  EXPECT_EQ(r.height, 12 - 9 + 1);
  mask.Paint({20.5f / 64, 10.5f / 32}, 1.5f);
  EXPECT_TRUE(mask.TakeChanged().empty()) << "repainting clean texels turns nothing";
  mask.Reset();
  const ImageRect all = mask.TakeChanged();
  EXPECT_EQ(all.width * all.height, 64 * 32);
}

TEST(PaintMask, SidesThatAreNotPositiveAreRefused) {
  EXPECT_THROW(PaintMask(0, 16), std::invalid_argument);
  EXPECT_THROW(PaintMask(16, -1), std::invalid_argument);
}

}  // namespace
}  // namespace engine
