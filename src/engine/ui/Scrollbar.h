#pragma once
// A scroll position 0..1 shown by a handle of relative `size` moving along the track. For
// the vertical bars of scroll views the direction is bottom to top, so value 1 is the top.
// Dragging the handle moves it with the pointer; pressing the track jumps to that point.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

enum class ScrollbarDirection { LeftToRight, BottomToTop };

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
 public:
  UiEvent<float> onValueChanged;
  ScrollbarDirection direction = ScrollbarDirection::BottomToTop;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float size() const { return size_; }
  void SetSize(float s);
  RectTransform* handleRect() const { return handle_.Get(); }
  void SetHandleRect(RectTransform* rt) { handle_.Reset(rt); UpdateVisuals(); }

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  float PointerValue(Vec2 screen) const;  // value that centres the handle on the pointer
  float value_ = 1, size_ = 0.2f;
  float grabOffset_ = 0;
  Ref<RectTransform> handle_;
};

}  // namespace engine::ui
