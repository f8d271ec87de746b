#pragma once
// Keeps at most one of its toggles on.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  // Turns every other registered toggle off (with their change events).
  void NotifyToggleOn(Toggle* toggle);
  bool AnyTogglesOn() const;
  Toggle* ActiveToggle() const;
  std::vector<Toggle*> toggles() const;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
