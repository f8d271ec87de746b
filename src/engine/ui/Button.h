#pragma once
// Calls onClick when pressed and released on it (no drag in between) while interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  // What a click does, for scripts that press a button without a pointer.
  void Press();
};

}  // namespace engine::ui
