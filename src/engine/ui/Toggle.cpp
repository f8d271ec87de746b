/*
 * Keeps the on/off state, the check graphic and the group in step. Every state change, by click or
 * by call, passes through Set, which updates itself before telling the group and then the
 * listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (ToggleGroup* g = group_.Get(); g && !on && isOn_ && !g->allowSwitchOff && g->ActiveToggle() == this &&
                                     notify) {
    // The group needs one on: turning the active one off by itself is refused.
    return;
  }
  bool changed = on != isOn_;
  isOn_ = on;
  ShowGraphic();
  // The group goes first, so the other toggles are off by the time this one's listeners run. This
  // happens even when notify is false.
  if (on && changed && group_) group_->NotifyToggleOn(this);
  if (changed && notify) onValueChanged.Invoke(on);
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_.Reset(g);
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  // Hiding by alpha leaves the graphic's object active.
  if (Graphic* g = graphic_.Get()) g->SetCanvasAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->Unregister(this);
  group_.Reset(group);
  if (group) {
    group->Register(this);
    // Joining while already on switches off the members that were on.
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

}  // namespace engine::ui
