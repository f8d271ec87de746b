#pragma once
// Fixed points of the gallery that the window test looks for in its screenshot.
#include "engine/core/Math.h"

namespace gallery {

// A plain square of a known colour anchored to the bottom-right corner: its centre sits this
// far left of and above the corner, in canvas units (the 720 x 1280 reference, scaled).
constexpr engine::Vec2 kSwatchFromBottomRight{90, 80};
constexpr engine::Vec2 kSwatchSize{100, 100};
constexpr engine::Color kSwatchColor = engine::Color::Hex(0xE53935);
// The big coin icon, anchored to the bottom-left corner the same way.
constexpr engine::Vec2 kCoinFromBottomLeft{90, 80};
constexpr engine::Vec2 kCoinSize{100, 100};

}  // namespace gallery
