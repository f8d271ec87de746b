/*
 * Holds a value between two limits and shows it through the anchors of a fill and a handle.
 * Setters and pointer input both end in Set, which clamps, optionally rounds, redraws and then
 * notifies if the value changed. Unlike a scroll bar, a press always moves the value to the
 * pointer.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

// Setting the value again fits it to the new limit, and listeners are told if that changed it.
void Slider::SetMinValue(float v) { min_ = v; Set(value_, true); UpdateVisuals(); }
void Slider::SetMaxValue(float v) { max_ = v; Set(value_, true); UpdateVisuals(); }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float t) { Set(Lerp(min_, max_, Clamp01(t)), true); }

void Slider::Set(float v, bool notify) {
  // The limits may be given in reverse, so they are sorted before clamping.
  float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
  v = Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  int axis = vertical() ? 1 : 0;
  // Writes only the axis the slider moves along, leaving the anchors across it as they were.
  auto setAxis = [axis](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
  if (RectTransform* fill = fill_.Get()) {
    // A reversed slider fills from the far end: at 0.3 the fill spans 0.7 to 1.
    if (reversed()) { setAxis(fill->anchorMin, 1 - t); setAxis(fill->anchorMax, 1); }
    else { setAxis(fill->anchorMin, 0); setAxis(fill->anchorMax, t); }
  }
  if (RectTransform* handle = handle_.Get()) {
    float at = reversed() ? 1 - t : t;
    setAxis(handle->anchorMin, at);
    setAxis(handle->anchorMax, at);
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  // The fill (or handle) moves inside its parent, so that parent is the track.
  RectTransform* track = nullptr;
  for (RectTransform* part : {fill_.Get(), handle_.Get()})
    if (part && part->transform().parent())
      if ((track = part->transform().parent()->gameObject().GetComponent<RectTransform>())) break;
  if (!track) track = gameObject().GetComponent<RectTransform>();
  if (!track) return;
  Vec2 local;
  if (!track->ScreenToLocal(screen, local)) return;
  Rect r = track->rect();
  // Both are relative to the pivot: on a track 200 wide with a centred pivot, r.x is -100, so a
  // local x of 50 gives 150 / 200 = 0.75.
  float t = vertical() ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
  if (reversed()) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  // Comes before the check so the press is recorded even while the slider cannot be used.
  Selectable::OnPointerDown(e);
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetFromPointer(e.position);
}

}  // namespace engine::ui
