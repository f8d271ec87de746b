// Runs the gallery in a real window (the suite gives it a virtual display), has it write a
// screenshot, and checks the picture shows the gallery: not blank, the swatch in its colour
// and the coin icon in gold where the reference layout puts them, at more than one size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/render/Image.h"
#include "engine/ui/Canvas.h"
#include "gallery/GalleryLayout.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;

::testing::AssertionResult Near(Color actual, Color expected, float tolerance) {
  float d = std::max({std::fabs(actual.r - expected.r), std::fabs(actual.g - expected.g), std::fabs(actual.b - expected.b)});
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.r * 255 << ", " << actual.g * 255 << ", " << actual.b * 255
                                       << "), expected (" << expected.r * 255 << ", " << expected.g * 255 << ", "
                                       << expected.b * 255 << ")";
}

float Scale(const Image& shot) {
  Vec2 screen{static_cast<float>(shot.width), static_cast<float>(shot.height)};
  return engine::ui::Canvas::ScaleFor(screen, engine::ui::Canvas::kReferenceResolution, 0.5f);
}
// Window pixels of a point given in canvas units from the bottom-left or bottom-right corner.
Vec2 FromBottomLeft(const Image& shot, Vec2 offset) {
  return {offset.x * Scale(shot), shot.height - offset.y * Scale(shot)};
}
Vec2 FromBottomRight(const Image& shot, Vec2 offset) {
  return {shot.width - offset.x * Scale(shot), shot.height - offset.y * Scale(shot)};
}

class GalleryWindowTest : public ::testing::TestWithParam<Vec2> {};

TEST_P(GalleryWindowTest, TheScreenshotShowsTheGallery) {
  Vec2 size = GetParam();
  auto path = std::filesystem::temp_directory_path() /
              ("gallery-" + std::to_string(static_cast<int>(size.x)) + "-" + std::to_string(::getpid()) + ".png");
  std::string command = std::string(STUDIO_GALLERY_EXE) + " --screenshot " + path.string() + " --width " +
                        std::to_string(static_cast<int>(size.x)) + " --height " + std::to_string(static_cast<int>(size.y));
  int status = std::system(command.c_str());
  if (status != 0 && !std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  ASSERT_EQ(status, 0) << command;
  std::optional<Image> shot = Image::LoadPng(path.string());
  std::filesystem::remove(path);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, static_cast<int>(size.x));
  EXPECT_EQ(shot->height, static_cast<int>(size.y));

  std::set<uint32_t> colours;
  for (int y = 0; y < shot->height; y += 4)
    for (int x = 0; x < shot->width; x += 4) {
      const uint8_t* p = shot->Pixel(x, y);
      colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    }
  EXPECT_GT(colours.size(), 200u) << "the screenshot looks blank";

  Vec2 swatch = FromBottomRight(*shot, gallery::kSwatchFromBottomRight);
  EXPECT_TRUE(Near(shot->At(static_cast<int>(swatch.x), static_cast<int>(swatch.y)), gallery::kSwatchColor, 6 / 255.0f));
  // Just outside the swatch the colour is something else.
  float half = gallery::kSwatchSize.x * 0.5f;
  Vec2 outside = FromBottomRight(*shot, gallery::kSwatchFromBottomRight + Vec2{half + 12, 0});
  EXPECT_FALSE(Near(shot->At(static_cast<int>(outside.x), static_cast<int>(outside.y)), gallery::kSwatchColor, 30 / 255.0f));

  // The coin's face, a little right of its centre mark, is gold.
  Vec2 coin = FromBottomLeft(*shot, gallery::kCoinFromBottomLeft + Vec2{gallery::kCoinSize.x * 0.2f, 0});
  Color gold = shot->At(static_cast<int>(coin.x), static_cast<int>(coin.y));
  EXPECT_GT(gold.r, 0.8f);
  EXPECT_GT(gold.g, 0.55f);
  EXPECT_LT(gold.b, 0.45f);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, GalleryWindowTest, ::testing::Values(Vec2{450, 800}, Vec2{540, 720}));

}  // namespace
