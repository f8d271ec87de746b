#include "engine/render/UiDrawList.h"

#include <algorithm>

namespace engine {

Rect Rect::Intersect(const Rect& o) const {
  float left = std::max(x, o.x);
  float top = std::max(y, o.y);
  float right = std::min(x + width, o.x + o.width);
  float bottom = std::min(y + height, o.y + o.height);
  // Disjoint rectangles meet in an empty one at the nearer corner, never a negative size.
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace engine
