/*
 * Draws the whole icon sheet in memory and checks its texels, with no window needed. Cells are
 * located through the same texture coordinates that IconSheet hands out, so the tests cover the
 * drawing and the lookup together.
 */
#include <gtest/gtest.h>

#include "engine/text/IconSheet.h"

namespace engine {
namespace {

// Scales the cell's first texture corner to texels and counts from there. Alpha must exceed 200,
// so faint edge texels are not counted.
int OpaqueTexels(const Image& sheet, int index) {
  Vec2 a, b;
  IconSheet::Uv(index, a, b);
  int x0 = static_cast<int>(a.x * sheet.width), y0 = static_cast<int>(a.y * sheet.height);
  int count = 0;
  for (int y = 0; y < IconSheet::kCell; ++y)
    for (int x = 0; x < IconSheet::kCell; ++x) count += sheet.Pixel(x0 + x, y0 + y)[3] > 200;
  return count;
}

TEST(IconSheet, EveryNamedIconIsDrawnAndTheRestIsBlank) {
  Image sheet = IconSheet::Draw();
  ASSERT_EQ(sheet.width, IconSheet::kColumns * IconSheet::kCell);
  ASSERT_EQ(sheet.height, IconSheet::kRows * IconSheet::kCell);
  const int cellArea = IconSheet::kCell * IconSheet::kCell;
  for (int i = 0; i < icon::kCount; ++i) {
    int opaque = OpaqueTexels(sheet, i);
    if (IconSheet::Exists(i)) {
      // A drawn icon must cover more than a twentieth of its cell but less than nine tenths, which
      // catches both specks and solid blocks.
      EXPECT_GT(opaque, cellArea / 20) << "icon " << i;
      EXPECT_LT(opaque, cellArea * 9 / 10) << "icon " << i << " fills its cell";
    } else {
      EXPECT_EQ(opaque, 0) << "cell " << i;
    }
  }
}

TEST(IconSheet, TheCoinIsGoldAndHasSoftEdges) {
  Image sheet = IconSheet::Draw();
  Vec2 a, b;
  IconSheet::Uv(icon::kCoin, a, b);
  int cx = static_cast<int>(a.x * sheet.width) + IconSheet::kCell / 2;
  int cy = static_cast<int>(a.y * sheet.height) + IconSheet::kCell / 2;
  const uint8_t* centre = sheet.Pixel(cx + 20, cy);
  EXPECT_GT(centre[0], 200);
  EXPECT_GT(centre[1], 140);
  EXPECT_LT(centre[2], 120);
  EXPECT_EQ(centre[3], 255);
  // Along a ray out of the disc the alpha passes through partial values (anti-aliasing).
  bool partial = false;
  // Starts 30 texels from the centre and stops at the cell's border, so no neighbouring icon is
  // read.
  for (int x = cx + 30; x < cx + IconSheet::kCell / 2; ++x) {
    uint8_t alpha = sheet.Pixel(x, cy)[3];
    partial = partial || (alpha > 10 && alpha < 245);
  }
  EXPECT_TRUE(partial);
}

}  // namespace
}  // namespace engine
