/*
 * Tracks whether the pointer is down and inside, and tints the target graphic to match. The
 * pointer handlers only record state; LateUpdate picks the look anew, so changes to `interactable`
 * or to a CanvasGroup show without any event.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void Selectable::Awake() {
  if (!target_) target_.Reset(gameObject().GetComponent<Graphic>());
}

Graphic* Selectable::targetGraphic() const { return target_.Get(); }

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // Starts at the object itself. Disabled groups have no say, and a group that ignores its parents
  // ends the climb.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    auto* group = t->gameObject().GetComponent<CanvasGroup>();
    if (group && group->enabled()) {
      if (!group->interactable) return false;
      if (group->ignoreParentGroups) break;
    }
  }
  return true;
}

Color Selectable::CurrentLook() const {
  if (!IsInteractable()) return colors.disabled;
  if (pointerDown_ && pointerInside_) return colors.pressed;
  if (pointerInside_) return colors.highlighted;
  return colors.normal;
}

void Selectable::LateUpdate() {
  if (Graphic* g = target_.Get()) g->SetTint(CurrentLook());
}

void Selectable::OnDisable() {
  // Without this, a widget disabled in mid-press would still look pressed when enabled again.
  pointerDown_ = pointerInside_ = false;
  if (Graphic* g = target_.Get()) g->SetTint(Color::White());
}

void Selectable::OnPointerDown(PointerEventData&) { pointerDown_ = true; }
void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

}  // namespace engine::ui
