#pragma once
// A paintable surface's mask: one flag per texel, dirty or clean, painted towards clean under a
// round brush at a texture coordinate. The count of texels still differing from clean moves
// with every texel a stroke turns, so reading it costs nothing and nothing is ever rescanned.
// What turned since a view last looked is kept as one rectangle, so the view redraws only that.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

class PaintMask {
 public:
  // Both sides must be positive.
  PaintMask(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  int64_t texelCount() const { return static_cast<int64_t>(width_) * height_; }
  // Texels that still differ from the clean look.
  int64_t DirtyCount() const { return dirty_; }
  bool IsClean(int x, int y) const { return clean_[Index(x, y)] != 0; }

  // Cleans every texel whose centre lies within `radius` texels of `uv` (0..1 on each axis;
  // x along u, y along v). Returns how many texels it newly cleaned.
  int64_t Paint(Vec2 uv, float radius);
  // Dabs along the segment no further apart than half the brush, so a fast swipe leaves no gaps.
  int64_t Stroke(Vec2 from, Vec2 to, float radius);
  // Everything dirty again.
  void Reset();

  // Bumped whenever a texel turns, so a view redraws only after a change.
  uint64_t version() const { return version_; }
  // The smallest rectangle holding every texel turned (or reset) since the last call, which
  // starts the next one empty: what a view of the mask has to draw again.
  ImageRect TakeChanged();

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
  void MarkChanged(int x0, int y0, int x1, int y1);  // inclusive texel bounds

  int width_, height_;
  std::vector<uint8_t> clean_;
  int64_t dirty_ = 0;
  uint64_t version_ = 0;
  int changedX0_ = 0, changedY0_ = 0, changedX1_ = -1, changedY1_ = -1;  // inclusive; empty when x1 < x0
};

}  // namespace engine
