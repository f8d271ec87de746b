/*
 * Keeps a grid of dirty or clean texels and turns them clean under round dabs. A stroke is a row
 * of dabs, and each dab that turns something updates the dirty count, the version and the changed
 * rectangle together, so they stay in step with the grid. A view collects the rectangle with
 * TakeChanged, which also empties it, so it suits a single reader.
 */
#include "engine/render/PaintMask.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

PaintMask::PaintMask(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("paint mask sides must be positive");
  Reset();
}

void PaintMask::Reset() {
  clean_.assign(static_cast<size_t>(texelCount()), 0);
  dirty_ = texelCount();
  ++version_;
  MarkChanged(0, 0, width_ - 1, height_ - 1);
}

void PaintMask::MarkChanged(int x0, int y0, int x1, int y1) {
  // An empty rectangle is replaced, not merged, since its leftover bounds would stretch the new
  // one.
  if (changedX1_ < changedX0_) {
    changedX0_ = x0, changedY0_ = y0, changedX1_ = x1, changedY1_ = y1;
    return;
  }
  changedX0_ = std::min(changedX0_, x0);
  changedY0_ = std::min(changedY0_, y0);
  changedX1_ = std::max(changedX1_, x1);
  changedY1_ = std::max(changedY1_, y1);
}

ImageRect PaintMask::TakeChanged() {
  if (changedX1_ < changedX0_) return {};
  // The bounds are inclusive, hence the + 1: columns 3..5 are 3 wide.
  const ImageRect rect{changedX0_, changedY0_, changedX1_ - changedX0_ + 1, changedY1_ - changedY0_ + 1};
  changedX1_ = changedX0_ - 1;
  return rect;
}

int64_t PaintMask::Paint(Vec2 uv, float radius) {
  // Written as a negation so that a NaN radius is refused too.
  if (!(radius > 0) || !std::isfinite(uv.x) || !std::isfinite(uv.y)) return 0;
  const float cx = uv.x * static_cast<float>(width_);
  const float cy = uv.y * static_cast<float>(height_);
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - radius)));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(cx + radius)));
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - radius)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(cy + radius)));
  const float r2 = radius * radius;
  int64_t turned = 0;
  int tx0 = x1 + 1, ty0 = y1 + 1, tx1 = -1, ty1 = -1;  // what this dab turned
  for (int y = y0; y <= y1; ++y) {
    // Distance runs to the texel's centre: on a mask 10 high, v = 0.5 gives cy = 5, so rows 4 and
    // 5 both lie 0.5 away.
    const float dy = static_cast<float>(y) + 0.5f - cy;
    for (int x = x0; x <= x1; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - cx;
      uint8_t& texel = clean_[Index(x, y)];
      // Texels already clean are skipped, so overlapping dabs count each one once.
      if (texel || dx * dx + dy * dy > r2) continue;
      texel = 1;
      ++turned;
      tx0 = std::min(tx0, x), tx1 = std::max(tx1, x), ty0 = std::min(ty0, y), ty1 = std::max(ty1, y);
    }
  }
  if (turned) {
    dirty_ -= turned;
    ++version_;
    MarkChanged(tx0, ty0, tx1, ty1);
  }
  return turned;
}

int64_t PaintMask::Stroke(Vec2 from, Vec2 to, float radius) {
  if (!(radius > 0)) return 0;
  const float dx = (to.x - from.x) * static_cast<float>(width_);
  const float dy = (to.y - from.y) * static_cast<float>(height_);
  const float length = std::sqrt(dx * dx + dy * dy);
  // A length of 10 texels with radius 4 makes 5 steps and, with both ends, 6 dabs. At least one
  // step keeps the division for t defined when both ends coincide.
  const int steps = std::min(4096, std::max(1, static_cast<int>(std::ceil(length / (radius * 0.5f)))));
  int64_t turned = 0;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    turned += Paint({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, radius);
  }
  return turned;
}

}  // namespace engine
