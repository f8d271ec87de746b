#pragma once
// What the bot sees and presses: a button is pressed only as a player could, shown and enabled,
// and through its own click path.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace sim {

inline bool Pressable(engine::ui::Button* b) { return b && b->gameObject().activeInHierarchy() && b->interactable; }

// A screen or pop-up that is up.
inline bool Shown(const engine::Ref<engine::GameObject>& screen) {
  const engine::GameObject* o = screen.Get();
  return o && o->activeSelf();
}

inline bool PressIfPressable(engine::ui::Button* b) {
  if (!Pressable(b)) return false;
  b->Press();
  return true;
}

}  // namespace sim
