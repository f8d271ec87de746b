#pragma once
// An on/off switch. The check graphic shows while on. In a ToggleGroup, turning one on turns
// the others off, and (unless the group allows switching off) clicking the one that is on
// keeps it on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* g);
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnDestroy() override;

 private:
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
