/*
 * Checks images as byte buffers, through PNG files, colour conversion and failed file operations,
 * and then the rectangle intersection that clipping relies on. The image tests work on small
 * pictures and write their files to the test's temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/UiDrawList.h"

namespace engine {
namespace {

TEST(Image, PngKeepsEveryChannelOfEveryPixel) {
  Image image(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      // The four formulas give each channel its own pattern over x and y, so swapped channels, a
      // flipped row or a lost alpha would show up in the comparison. Alpha runs from 60 to 182 and
      // so is never fully opaque.
      uint8_t* p = image.Pixel(x, y);
      p[0] = static_cast<uint8_t>(x * 50);
      p[1] = static_cast<uint8_t>(y * 100);
      p[2] = static_cast<uint8_t>(255 - x * 10);
      p[3] = static_cast<uint8_t>(60 + x * 30 + y);
    }
  std::string path = ::testing::TempDir() + "/roundtrip.png";
  ASSERT_TRUE(image.SavePng(path));
  std::optional<Image> back = Image::LoadPng(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 5);
  EXPECT_EQ(back->height, 3);
  EXPECT_EQ(back->rgba, image.rgba);
}

TEST(Image, ColoursRoundToTheNearestByteAndClamp) {
  Image image(2, 1);
  // 0.5 * 255 = 127.5 rounds to 128 and 0.999 * 255 = 254.7 rounds to 255, where cutting off the
  // fraction would give 127 and 254.
  image.Set(0, 0, Color(0.5f, 1.5f, -0.2f, 0.999f));
  const uint8_t* p = image.Pixel(0, 0);
  EXPECT_EQ(p[0], 128);
  EXPECT_EQ(p[1], 255);
  EXPECT_EQ(p[2], 0);
  EXPECT_EQ(p[3], 255);
  EXPECT_NEAR(image.At(0, 0).r, 128 / 255.0f, 1e-6f);
}

TEST(Image, FailuresAreLoggedNotThrown) {
  LogCapture log;
  EXPECT_FALSE(Image(2, 2).SavePng("/nonexistent-folder/x.png"));
  EXPECT_FALSE(Image().SavePng(::testing::TempDir() + "/empty.png"));
  std::string junk = ::testing::TempDir() + "/junk.png";
  // The unnamed stream closes at the end of this statement, so the text is on disk before LoadPng
  // opens the file.
  std::ofstream(junk) << "not a picture";
  EXPECT_FALSE(Image::LoadPng(junk));
  EXPECT_FALSE(Image::LoadPng(::testing::TempDir() + "/missing.png"));
  EXPECT_EQ(log.Count(LogLevel::Error, "SavePng"), 2);
  EXPECT_EQ(log.Count(LogLevel::Warning, "LoadPng"), 2);
}

TEST(Rect, IntersectTable) {
  struct Case { Rect a, b, expected; };
  // Rectangles are x, y, width, height. For the pair set apart, the right edge min(10, 25) lies
  // left of the left edge 20, and the width of -10 is held at 0.
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},       // overlap
      {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}},         // inside
      {{0, 0, 10, 10}, {10, 0, 5, 5}, {10, 0, 0, 5}},       // touching edge: no area
      {{0, 0, 10, 10}, {20, 20, 5, 5}, {20, 20, 0, 0}},     // apart
      {{0, 0, 1e9f, 1e9f}, {3, 4, 5, 6}, {3, 4, 5, 6}},     // the "no clip" rectangle
  };
  for (const Case& c : cases) {
    Rect r = c.a.Intersect(c.b);
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
    EXPECT_FLOAT_EQ(r.width, c.expected.width);
    EXPECT_FLOAT_EQ(r.height, c.expected.height);
    EXPECT_EQ(r.empty(), c.expected.width <= 0 || c.expected.height <= 0);
    Rect s = c.b.Intersect(c.a);
    EXPECT_FLOAT_EQ(s.width, r.width) << "symmetric";
  }
}

}  // namespace
}  // namespace engine
