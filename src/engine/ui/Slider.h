#pragma once
// A value between minValue and maxValue shown by a fill (its right edge, or top edge, follows
// the value) and an optional handle; pressing or dragging inside sets the value from the
// pointer when interactable. Progress bars are sliders with interactable off.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  UiEvent<float> onValueChanged;
  SliderDirection direction = SliderDirection::LeftToRight;
  bool wholeNumbers = false;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  RectTransform* fillRect() const { return fill_.Get(); }
  RectTransform* handleRect() const { return handle_.Get(); }
  void SetFillRect(RectTransform* rt) { fill_.Reset(rt); UpdateVisuals(); }
  void SetHandleRect(RectTransform* rt) { handle_.Reset(rt); UpdateVisuals(); }

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData&) override {}

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vec2 screen);
  bool vertical() const { return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom; }
  bool reversed() const { return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom; }
  float min_ = 0, max_ = 1, value_ = 0;
  Ref<RectTransform> fill_, handle_;
};

}  // namespace engine::ui
