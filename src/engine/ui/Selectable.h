#pragma once
// Base of the widgets that react to the pointer. It keeps the pressed/inside state and gives
// its target graphic the look of the state as a colour tint: normal, highlighted (mouse over),
// pressed, disabled. A widget is interactable when its own switch and every CanvasGroup above
// it allow.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

struct ColorBlock {
  Color normal = Color::White();
  Color highlighted = Color{0.96f, 0.96f, 0.96f, 1};
  Color pressed = Color{0.78f, 0.78f, 0.78f, 1};
  Color disabled = Color{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool interactable = true;
  ColorBlock colors;

  bool IsInteractable() const;
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic) { target_.Reset(graphic); }
  bool isPressed() const { return pointerDown_ && pointerInside_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  Color CurrentLook() const;

 private:
  Ref<Graphic> target_;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
};

}  // namespace engine::ui
