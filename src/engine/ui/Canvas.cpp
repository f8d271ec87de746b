/*
 * Works out how window pixels map to canvas units. Size and scale queries climb to the topmost
 * canvas and use its reference settings, so nested canvases share one scale. Without a UiSystem
 * the default reference resolution stands in for the window.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Canvas::Awake() {
  if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  // The climb doesn't stop at the first canvas found, so the last match is the outermost.
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

float Canvas::ScaleFor(Vec2 screen, Vec2 reference, float match) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  if (match < 0) return std::min(screen.x / reference.x, screen.y / reference.y);
  // Blending logarithms weighs ratios evenly: width ratio 2 and height ratio 1 at match 0.5 give
  // about 1.41, not 1.5.
  float logW = std::log(screen.x / reference.x), logH = std::log(screen.y / reference.y);
  return std::exp(Lerp(logW, logH, Clamp01(match)));
}

float Canvas::scaleFactor() const {
  const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  Vec2 screen = kReferenceResolution;
  if (UiSystem* ui = engine().Get<UiSystem>()) screen = ui->screenSize();
  return ScaleFor(screen, root->referenceResolution, root->matchWidthOrHeight);
}

Vec2 Canvas::canvasSize() const {
  Vec2 screen = kReferenceResolution;
  if (UiSystem* ui = engine().Get<UiSystem>()) screen = ui->screenSize();
  return screen / scaleFactor();
}

}  // namespace engine::ui
