#pragma once
// Showing and hiding the parts of a screen; a part the screen was built without is skipped, so a
// screen on its own in a test needs only the parts the test looks at.
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
  if (!part) return;
  if constexpr (std::is_same_v<T, engine::GameObject>)
    part->SetActive(shown);
  else
    part->gameObject().SetActive(shown);
}

inline void SetShown(engine::Component* part, bool shown) {
  if (part) part->gameObject().SetActive(shown);
}

// The object a widget sits in (a label's panel), or null at the top.
inline engine::GameObject* HolderOf(engine::Component& widget) {
  engine::Transform* parent = widget.transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}
