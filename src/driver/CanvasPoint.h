#pragma once
// "x,y" in canvas units of the 720 x 1280 layout (origin bottom left), as scenarios write points.
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/Math.h"

namespace driver {

inline bool ParseCanvasCoordinate(std::string_view text, float& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
}

inline bool ParseCanvasPoint(std::string_view text, engine::Vec2& out) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  return ParseCanvasCoordinate(text.substr(0, comma), out.x) && ParseCanvasCoordinate(text.substr(comma + 1), out.y);
}

}  // namespace driver
