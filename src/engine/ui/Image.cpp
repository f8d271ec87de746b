/*
 * Turns an image's settings into at most one quad in window pixels. An image that is fully
 * transparent, or whose fill is used and empty, adds nothing to the list.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Image::Populate(const DrawContext& context, std::vector<UiQuad>& out) {
  Color c = Multiply(color, context.multiply);
  if (c.a <= 0) return;
  const Rect& r = context.placement.rect;
  float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  if (preserveAspect && !sprite.empty()) {
    // The largest centred square: a 200 by 100 rectangle at the origin gives a side of 100,
    // spanning x from 50 to 150.
    float side = std::min(r.width, r.height);
    float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
    x0 = cx - side * 0.5f; x1 = cx + side * 0.5f; y0 = cy - side * 0.5f; y1 = cy + side * 0.5f;
  }
  UiQuad q;
  Corners(context.placement.toScreen, x0, y0, x1, y1, q.corners);
  q.color = c;
  if (sprite.icon >= 0) {
    SetIcon(context, sprite.icon, q);
  } else if (sprite.texture != 0) {
    q.texture = sprite.texture;
    q.uvMin = sprite.uvMin;
    q.uvMax = sprite.uvMax;
  }
  // The corners are already in window pixels, so the radius has to be scaled from canvas units
  // too.
  q.cornerRadius = cornerRadius * context.placement.toScreen.UniformScale();
  q.fill = fillMethod;
  q.fillAmount = Clamp01(fillAmount);
  if (fillMethod != FillMethod::None && q.fillAmount <= 0) return;
  q.clip = context.clip;
  out.push_back(q);
}

}  // namespace engine::ui
