/*
 * Scrolls by shifting the content's anchoredPosition and measuring the result against the
 * viewport. Dragging, the wheel and the glide in LateUpdate share one path: MoveContent shifts,
 * ClampContent brings an overshoot back, and SyncScrollbars passes the position to the bars. A bar
 * moved by the user comes back through its listener into SetNormalized. The order matters, since
 * the bars should show the clamped position.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Scrollbar.h"

namespace engine::ui {

namespace {
float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (viewport_) return viewport_.Get();
  return gameObject().GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(int axis, float& contentMin, float& contentSize, float& viewMin, float& viewSize) const {
  RectTransform* content = content_.Get();
  RectTransform* view = viewport();
  if (!content || !view) return false;
  Placement cp = content->Place(), vp = view->Place();
  // Both rectangles in window pixels, then along the axis in canvas-like units (y up).
  Affine2 toView = vp.toScreen.Inverse() * cp.toScreen;
  Vec2 a = toView.Apply({cp.rect.x, cp.rect.y});
  Vec2 b = toView.Apply({cp.rect.x + cp.rect.width, cp.rect.y + cp.rect.height});
  // Taking the minimum and the absolute difference keeps the extent valid when a negative scale
  // swaps the two corners.
  contentMin = std::fmin(Axis(a, axis), Axis(b, axis));
  contentSize = std::fabs(Axis(b, axis) - Axis(a, axis));
  viewMin = axis == 0 ? vp.rect.x : vp.rect.y;
  viewSize = axis == 0 ? vp.rect.width : vp.rect.height;
  return true;
}

float ScrollRect::Normalized(int axis) const {
  float cMin, cSize, vMin, vSize;
  if (!Bounds(axis, cMin, cSize, vMin, vSize)) return 0;
  float hidden = cSize - vSize;
  if (hidden <= 0) return axis == 1 ? 1.0f : 0.0f;
  // With a view of 0 to 300 and content 1000 high, 700 is hidden: content starting at -700 gives
  // 1, its top showing, and content starting at 0 gives 0.
  return (vMin - cMin) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
  float cMin, cSize, vMin, vSize;
  if (!Bounds(axis, cMin, cSize, vMin, vSize)) return;
  float hidden = cSize - vSize;
  if (hidden <= 0) {
    // Content shorter than the view rests at the top (vertical) or the left.
    float target = axis == 1 ? vMin + vSize - cSize : vMin;
    MoveContent(axis == 0 ? Vec2{target - cMin, 0} : Vec2{0, target - cMin});
  } else {
    // Solves Normalized for the content's edge: in a view starting at 0 with 700 hidden, a value
    // of 0.5 puts it at -350.
    float target = vMin - Clamp01(value) * hidden;
    MoveContent(axis == 0 ? Vec2{target - cMin, 0} : Vec2{0, target - cMin});
  }
  velocity_ = {};
  SyncScrollbars();
}

void ScrollRect::MoveContent(Vec2 delta) {
  if (RectTransform* content = content_.Get()) {
    if (delta.x == 0 && delta.y == 0) return;
    content->anchoredPosition += delta;
    // Listeners hear of each shift as it happens, before ClampContent runs, so a drag past the end
    // can report a value outside 0..1 and then the corrected one.
    onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
  }
}

void ScrollRect::ClampContent() {
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    float cMin, cSize, vMin, vSize;
    if (!Bounds(axis, cMin, cSize, vMin, vSize)) continue;
    float hidden = cSize - vSize;
    float n = hidden > 0 ? (vMin - cMin) / hidden : 0;
    // Content that fits has no range to clamp, so its distance from the resting place is checked
    // instead. The tolerance keeps rounding errors from moving it again and again.
    bool restless = hidden <= 0 && std::fabs(cMin - (axis == 1 ? vMin + vSize - cSize : vMin)) > 1e-3f;
    if (restless || n < 0 || n > 1) SetNormalized(axis, Clamp01(n));
  }
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
  vbar_.Reset(bar);
  if (!bar) return;
  Ref<ScrollRect> self(this);
  bar->onValueChanged.AddListener([self](float v) {
    if (ScrollRect* s = self.Get(); s && !s->syncing_) s->SetVerticalNormalizedPosition(v);
  });
  SyncScrollbars();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
  hbar_.Reset(bar);
  if (!bar) return;
  Ref<ScrollRect> self(this);
  bar->onValueChanged.AddListener([self](float v) {
    if (ScrollRect* s = self.Get(); s && !s->syncing_) s->SetHorizontalNormalizedPosition(v);
  });
  SyncScrollbars();
}

void ScrollRect::SyncScrollbars() {
  // While this is set, the bar listeners ignore changes, so updating a bar cannot scroll the
  // content in turn.
  syncing_ = true;
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = axis == 0 ? hbar_.Get() : vbar_.Get();
    float cMin, cSize, vMin, vSize;
    if (!bar || !Bounds(axis, cMin, cSize, vMin, vSize)) continue;
    // The handle shows the visible share: 300 of 1000 units gives 0.3.
    bar->SetSize(cSize > 0 ? Clamp01(vSize / cSize) : 1);
    bar->SetValueWithoutNotify(Normalized(axis));
  }
  syncing_ = false;
}

// A press stops the glide even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData&) {
  dragging_ = true;
  velocity_ = {};
}

void ScrollRect::OnDrag(PointerEventData& e) {
  Vec2 delta{horizontal ? e.canvasDelta.x : 0, vertical ? e.canvasDelta.y : 0};
  MoveContent(delta);
  ClampContent();
  float dt = engine().time().unscaledDeltaTime;
  // Averages with the previous speed, so one uneven frame does not decide the flick: from rest, 10
  // units in 1/60 s (600 per second) gives 300.
  if (dt > 0) velocity_ = Lerp(velocity_, delta / dt, 0.5f);
  SyncScrollbars();
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  // Wheel up (positive) shows what is above.
  Vec2 delta{0, -e.scrollDelta * scrollSensitivity};
  // With vertical scrolling off, the wheel moves the content sideways, a positive step towards its
  // left end.
  if (!vertical) delta = {e.scrollDelta * scrollSensitivity, 0};
  MoveContent(delta);
  ClampContent();
  SyncScrollbars();
}

void ScrollRect::LateUpdate() {
  float dt = engine().time().unscaledDeltaTime;
  if (!dragging_ && inertia && dt > 0 && (velocity_.x != 0 || velocity_.y != 0)) {
    // The power of dt makes the slowdown independent of the frame rate: at 0.135, a speed of 1000
    // falls to 135 after one second, however many frames that took.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    // The decay alone would only approach zero, so slow motion is cut off here.
    if (velocity_.Length() < 1) velocity_ = {};
    MoveContent(velocity_ * dt);
    float before[2] = {Normalized(0), Normalized(1)};
    ClampContent();
    if (before[1] < 0 || before[1] > 1) velocity_.y = 0;
    if (before[0] < 0 || before[0] > 1) velocity_.x = 0;
  }
  // Runs even without movement, so the bars also follow content or a viewport that changed size.
  SyncScrollbars();
}

}  // namespace engine::ui
