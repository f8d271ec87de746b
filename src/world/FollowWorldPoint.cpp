#include "world/FollowWorldPoint.h"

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
  rect->SetAnchor({0, 0});
  if (screen.z <= 0 || scale <= 0) {
    rect->anchoredPosition = {-10000, -10000};
    return;
  }
  // Screen pixels run down from the top; the canvas runs up from the bottom.
  const float height = static_cast<float>(camera->pixelHeight());
  rect->anchoredPosition = engine::Vec2{screen.x / scale, (height - screen.y) / scale} + offset;
}
