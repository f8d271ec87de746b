/*
 * Holds weak-style references to its toggles and finds the active one by asking each for its
 * state, so no separate record of it can go stale.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::Register(Toggle* toggle) {
  // Removing first keeps a toggle from being listed twice; registering again moves it to the end.
  Unregister(toggle);
  toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  // toggles() returns a copy, so listeners that register or unregister toggles do not disturb this
  // loop.
  for (Toggle* t : toggles())
    if (t != toggle && t->isOn()) {
      // Switched off on behalf of the group, so the "keep one on" rule does not apply.
      t->SetIsOnWithoutNotify(false);
      t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : toggles())
    if (t->isOn()) return t;
  return nullptr;
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_)
    if (t) out.push_back(t.Get());
  return out;
}

}  // namespace engine::ui
