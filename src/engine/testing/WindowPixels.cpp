/*
 * Judges captured pictures by sampling their pixels and reports the outcome as GoogleTest results.
 * The blank check reduces colours to a few bits, counts them on a coarse grid and compares the
 * tally with a rule; the file variant loads the PNG and defers to the in-memory one. Separate
 * helpers read one pixel at a window position and compare two colours.
 */
#include "engine/testing/WindowPixels.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

// Keeps the top bits of each channel and packs them as red, green, blue; alpha is ignored. With 5
// bits, (255, 128, 8) becomes 31, 16, 1 and packs to 32257.
uint32_t Quantised(const uint8_t* p, int bits) {
  const int drop = 8 - bits;
  return static_cast<uint32_t>(p[0] >> drop) << (2 * bits) | static_cast<uint32_t>(p[1] >> drop) << bits |
         static_cast<uint32_t>(p[2] >> drop);
}

}  // namespace

ColourCount CountColours(const Image& image, int step, int bits) {
  // A step of zero would loop forever, and bits outside 1 to 8 would make a negative shift or an
  // empty key.
  step = std::max(step, 1);
  bits = std::clamp(bits, 1, 8);
  std::unordered_map<uint32_t, int> colours;
  ColourCount count;
  // The commonest count is kept as a running maximum, so no second pass is needed. A 100 by 50
  // picture at step 3 gives 34 by 17, or 578 samples.
  for (int y = 0; y < image.height; y += step)
    for (int x = 0; x < image.width; x += step, ++count.samples)
      count.commonest = std::max(count.commonest, ++colours[Quantised(image.Pixel(x, y), bits)]);
  count.distinct = static_cast<int>(colours.size());
  return count;
}

::testing::AssertionResult NotBlank(const Image& image, const NotBlankRule& rule) {
  // Past this point at least one pixel is sampled, so the division below has a nonzero divisor.
  if (image.empty()) return ::testing::AssertionFailure() << "an empty picture";
  const ColourCount count = CountColours(image, rule.step, rule.bits);
  const double share = static_cast<double>(count.commonest) / count.samples;
  // Both limits must hold. With the default maxShare of 1 the share can't fail, and the number of
  // colours decides alone.
  if (count.distinct >= rule.minColours && share <= rule.maxShare) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "looks blank: " << count.distinct << " colours (at least " << rule.minColours
                                       << " wanted), the commonest on " << 100 * share << "% (at most "
                                       << 100 * rule.maxShare << "%)";
}

::testing::AssertionResult NotBlank(const std::filesystem::path& png, const NotBlankRule& rule) {
  if (png.empty()) return ::testing::AssertionFailure() << "no picture was written";
  std::optional<Image> image = Image::LoadPng(png.string());
  if (!image) return ::testing::AssertionFailure() << "no readable picture at " << png;
  ::testing::AssertionResult shown = NotBlank(*image, rule);
  if (!shown) shown << " (" << png.string() << ")";
  return shown;
}

::testing::AssertionResult ColourNear(Color actual, Color expected, float tolerance) {
  // The worst channel decides, so a large error in one is not averaged away by the others.
  const float d = std::max({std::fabs(actual.r - expected.r), std::fabs(actual.g - expected.g),
                            std::fabs(actual.b - expected.b)});
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.r * 255 << ", " << actual.g * 255 << ", " << actual.b * 255
                                       << "), expected (" << expected.r * 255 << ", " << expected.g * 255 << ", "
                                       << expected.b * 255 << ") within " << tolerance * 255;
}

Color PixelAt(const Image& image, Vec2 point, float scale) {
  // An empty picture would give the clamps below an upper bound of -1, under their lower bound,
  // which std::clamp does not allow.
  if (image.empty()) return Color::Clear();
  // The cast drops the fraction: x 100.6 at scale 2 is column 201, which a picture 200 wide clamps
  // to 199.
  const int x = std::clamp(static_cast<int>(point.x * scale), 0, image.width - 1);
  const int y = std::clamp(static_cast<int>(point.y * scale), 0, image.height - 1);
  return image.At(x, y);
}

}  // namespace engine
