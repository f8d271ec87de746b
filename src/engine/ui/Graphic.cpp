/*
 * Helpers shared by the elements that draw: they give a graphic its RectTransform on waking, map
 * rectangles to window corners and look up icon coordinates. Subclasses call them while filling
 * their quads in Populate.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/text/IconSheet.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void Graphic::Awake() {
  if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

// Relies on Awake having put a RectTransform on the object; the result is dereferenced unchecked.
RectTransform& Graphic::rectTransform() const { return *gameObject().GetComponent<RectTransform>(); }

void Graphic::SetIcon(const DrawContext& context, int index, UiQuad& q) {
  if (!context.ui) {
    q.texture = 0;
    IconSheet::Uv(index, q.uvMin, q.uvMax);
    return;
  }
  q.texture = context.ui->atlasTexture();
  context.ui->IconUv(index, q.uvMin, q.uvMax);
}

void Graphic::Corners(const Affine2& m, float x0, float y0, float x1, float y1, Vec2 out[4]) {
  // y is up in element space, so the top edge is y1.
  out[0] = m.Apply({x0, y1});
  out[1] = m.Apply({x1, y1});
  out[2] = m.Apply({x1, y0});
  out[3] = m.Apply({x0, y0});
}

}  // namespace engine::ui
