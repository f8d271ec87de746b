/*
 * Keeps a value and a handle size, both within 0..1, and shows them by setting the handle's
 * anchors within its parent, the track. Pointer input takes the opposite way: PointerValue turns a
 * window point into a value, which Set clamps, displays and reports if it changed.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float s) {
  size_ = Clamp01(s);
  UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
  v = Clamp01(v);
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handle_.Get();
  if (!handle) return;
  // The handle travels only over the track it does not cover: with size 0.2, value 1 starts it at
  // 0.8 and ends it at 1.
  float start = value_ * (1 - size_);
  if (direction == ScrollbarDirection::BottomToTop) {
    handle->anchorMin = {0, start};
    handle->anchorMax = {1, start + size_};
  } else {
    handle->anchorMin = {start, 0};
    handle->anchorMax = {start + size_, 1};
  }
}

float Scrollbar::PointerValue(Vec2 screen) const {
  RectTransform* track = nullptr;
  if (RectTransform* handle = handle_.Get(); handle && handle->transform().parent())
    track = handle->transform().parent()->gameObject().GetComponent<RectTransform>();
  if (!track) track = gameObject().GetComponent<RectTransform>();
  Vec2 local;
  if (!track || !track->ScreenToLocal(screen, local)) return value_;
  Rect r = track->rect();
  float t = direction == ScrollbarDirection::BottomToTop ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                                                         : (r.width > 0 ? (local.x - r.x) / r.width : 0);
  float travel = 1 - size_;
  if (travel <= 0) return value_;
  // Undoes UpdateVisuals for the handle's centre: with size 0.2, the track's middle gives (0.5 -
  // 0.1) / 0.8 = 0.5. Near the ends the result leaves 0..1, and Set clamps it.
  return (t - size_ * 0.5f) / travel;
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  float target = PointerValue(e.position);
  // Pressing on the handle grabs it where it is; pressing the track jumps there.
  float travel = 1 - size_;
  // Multiplying by the travel turns a difference in value into a distance along the track,
  // comparable with half the handle.
  bool onHandle = travel > 0 && std::abs(target - value_) * travel <= size_ * 0.5f;
  grabOffset_ = onHandle ? value_ - target : 0;
  if (!onHandle) SetValue(target);
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetValue(PointerValue(e.position) + grabOffset_);
}

}  // namespace engine::ui
