#pragma once
// A scroll view: content moving inside a viewport (clip the viewport with a RectMask), dragged
// by the pointer or the wheel, gliding on after a flick, never past its ends. Normalised
// positions run 0..1 with 1 at the top (vertical) and 0 at the left (horizontal), and stay in
// step with the attached scroll bars both ways.
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Scrollbar;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 40;     // canvas units per wheel step
  UiEvent<Vec2> onValueChanged;

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* rt) { content_.Reset(rt); }
  RectTransform* viewport() const;
  void SetViewport(RectTransform* rt) { viewport_.Reset(rt); }
  void SetVerticalScrollbar(Scrollbar* bar);
  void SetHorizontalScrollbar(Scrollbar* bar);
  Scrollbar* verticalScrollbar() const { return vbar_.Get(); }

  float verticalNormalizedPosition() const { return Normalized(1); }
  void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
  float horizontalNormalizedPosition() const { return Normalized(0); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 protected:
  void LateUpdate() override;

 private:
  // Content bounds and view bounds along an axis, in the viewport's space.
  bool Bounds(int axis, float& contentMin, float& contentSize, float& viewMin, float& viewSize) const;
  float Normalized(int axis) const;
  void SetNormalized(int axis, float value);
  void MoveContent(Vec2 delta);
  void ClampContent();
  void SyncScrollbars();

  Ref<RectTransform> content_, viewport_;
  Ref<Scrollbar> vbar_, hbar_;
  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 lastPosition_;
  bool syncing_ = false;
};

}  // namespace engine::ui
