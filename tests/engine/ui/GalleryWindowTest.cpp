// Runs the gallery in a real window (the suite gives it a virtual display), has it write a
// screenshot, and checks the picture shows the gallery: not blank, the swatch in its colour
// and the coin icon in gold where the reference layout puts them, at more than one size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Image.h"
#include "engine/testing/WindowHarness.h"
#include "engine/testing/WindowPixels.h"
#include "engine/ui/Canvas.h"
#include "gallery/GalleryLayout.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;

float Scale(const Image& shot) {
  Vec2 screen{static_cast<float>(shot.width), static_cast<float>(shot.height)};
  return engine::ui::Canvas::ScaleFor(screen, engine::ui::Canvas::kReferenceResolution, engine::ui::Canvas::kExpand);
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
  const int width = static_cast<int>(GetParam().x), height = static_cast<int>(GetParam().y);
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  const auto path = engine::WindowHarness::ArtefactDir() / ("gallery-" + size + ".png");
  std::filesystem::remove(path);
  const int status = engine::WindowHarness::RunProgram(
      STUDIO_GALLERY_EXE,
      {"--screenshot", path.string(), "--width", std::to_string(width), "--height", std::to_string(height)});
  if (status != 0 && !std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  ASSERT_EQ(status, 0) << "studio-gallery at " << size << " (its output is in studio-gallery.log)";
  std::optional<Image> shot = Image::LoadPng(path.string());
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, width);
  EXPECT_EQ(shot->height, height);
  EXPECT_TRUE(engine::NotBlank(*shot, {.minColours = 201, .step = 4}));

  Vec2 swatch = FromBottomRight(*shot, gallery::kSwatchFromBottomRight);
  EXPECT_TRUE(engine::ColourNear(engine::PixelAt(*shot, swatch), gallery::kSwatchColor, 6 / 255.0f));
  // Just outside the swatch the colour is something else.
  float half = gallery::kSwatchSize.x * 0.5f;
  Vec2 outside = FromBottomRight(*shot, gallery::kSwatchFromBottomRight + Vec2{half + 12, 0});
  EXPECT_FALSE(engine::ColourNear(engine::PixelAt(*shot, outside), gallery::kSwatchColor, 30 / 255.0f));

  // The coin's face, a little right of its centre mark, is gold.
  Vec2 coin = FromBottomLeft(*shot, gallery::kCoinFromBottomLeft + Vec2{gallery::kCoinSize.x * 0.2f, 0});
  Color gold = engine::PixelAt(*shot, coin);
  EXPECT_GT(gold.r, 0.8f);
  EXPECT_GT(gold.g, 0.55f);
  EXPECT_LT(gold.b, 0.45f);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, GalleryWindowTest, ::testing::Values(Vec2{450, 800}, Vec2{540, 720}));

}  // namespace
