/*
 * Projects a world point through the main camera and converts the pixels to canvas units to place
 * a UI element. Follow does the placing and asks ZoomScale how far to shrink the element and its
 * offset.
 */
#include "world/FollowWorldPoint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void FollowWorldPoint::Follow() {
  auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
  engine::Camera* camera = engine::Camera::main();
  engine::Transform* point = target.Get();
  if (!rect || !camera || !point) return;
  engine::ui::Canvas* canvas = rect->canvas();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  const engine::Vec3 screen = camera->WorldToScreenPoint(point->position());
  // Anchoring to the bottom left corner makes anchoredPosition count from there, as the conversion
  // below expects.
  rect->SetAnchor({0, 0});
  if (screen.z <= 0 || scale <= 0) {
    rect->anchoredPosition = {-10000, -10000};
    return;
  }
  const float zoom = ZoomScale();
  if (worldWidth > 0) rect->transform().SetLocalScale({zoom, zoom, 1});
  // Screen pixels run down from the top; the canvas runs up from the bottom.
  const float height = static_cast<float>(camera->pixelHeight());
  // With a height of 1080, a scale of 2 and a screen point of (400, 180), the element lands at
  // (200, 450) before the offset.
  rect->anchoredPosition = engine::Vec2{screen.x / scale, (height - screen.y) / scale} + offset * zoom;
}

float FollowWorldPoint::ZoomScale() const {
  engine::Camera* camera = engine::Camera::main();
  engine::Transform* point = target.Get();
  auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
  engine::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  if (worldWidth <= 0 || canvasWidth <= 0 || !camera || !point || scale <= 0) return 1;
  const engine::Vec3 centre = point->position();
  const engine::Vec3 side = centre + camera->transform().right() * worldWidth;
  const engine::Vec3 a = camera->WorldToScreenPoint(centre), b = camera->WorldToScreenPoint(side);
  const float pixels = engine::Vec2{b.x - a.x, b.y - a.y}.Length();
  // 300 pixels at scale 2 are 150 units, which over a canvasWidth of 200 gives 0.75. minScale must
  // not exceed 1, since std::clamp needs ordered limits.
  return std::clamp(pixels / scale / canvasWidth, minScale, 1.0f);
}
