#pragma once
// Checks on the pictures window tests take: that a picture shows something rather than a blank
// or flat fill, and that a pixel has the colour the layout puts there. Failures say what was
// seen, so a broken frame is told apart from a slightly different one.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

// What "shows something" asks of one picture. Colours are compared with `bits` bits a channel
// on every `step`-th pixel each way, so noise and gradients do not count for much.
struct NotBlankRule {
  int minColours = 40;    // at least this many distinct colours
  double maxShare = 1.0;  // and no single colour on more than this share of the samples
  int step = 3;
  int bits = 5;
};

struct ColourCount {
  int distinct = 0;
  int samples = 0;
  int commonest = 0;  // samples that have the commonest colour
};
ColourCount CountColours(const Image& image, int step = 3, int bits = 5);

::testing::AssertionResult NotBlank(const Image& image, const NotBlankRule& rule = {});
// The same for a PNG file; a failure when there is none or it cannot be read.
::testing::AssertionResult NotBlank(const std::filesystem::path& png, const NotBlankRule& rule = {});

// Red, green and blue each within `tolerance` (alpha is not compared).
::testing::AssertionResult ColourNear(Color actual, Color expected, float tolerance = 4 / 255.0f);

// The pixel under `point` times `scale` (window points to drawable pixels), clamped into the picture.
Color PixelAt(const Image& image, Vec2 point, float scale = 1);

}  // namespace engine
