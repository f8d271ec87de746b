#pragma once
// What the UI hands the renderer each frame: textured, tinted quads in window pixels (origin
// top left, y down), in painter's order, each with a clip rectangle. Rounded rectangles are
// drawn by the shader from cornerRadius; fill amount cuts the quad horizontally or radially.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextureId.h"

namespace engine {


struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Rect Intersect(const Rect& o) const;  // empty (zero size) when they do not overlap
  bool empty() const { return width <= 0 || height <= 0; }
};

// Horizontal keeps the left part of the quad, Vertical the bottom part, Radial360 a clockwise
// sweep from twelve o'clock; fillAmount is the kept fraction.
enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };

struct UiQuad {
  Vec2 corners[4];            // top-left, top-right, bottom-right, bottom-left (rotation allowed)
  Vec2 uvMin{0, 0}, uvMax{1, 1};  // texture coordinates; (0, 0) is the image's top-left pixel
  Color color;
  TextureId texture = 0;
  float cornerRadius = 0;     // window pixels; 0 for square corners
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  bool alphaTexture = false;  // texture holds coverage in alpha only (glyphs): tint by color
  Rect clip{0, 0, 1e9f, 1e9f};
};

struct UiDrawList {
  std::vector<UiQuad> quads;
  void Clear() { quads.clear(); }
};

}  // namespace engine
