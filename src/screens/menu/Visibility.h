#pragma once
// Shows or hides what a template reference points at; a reference the template left empty is
// passed over, so a screen built without one of its widgets still works.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

struct Visibility {
  static void Set(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
  }
  template <class T>
  static void Set(const engine::Ref<T>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
  }
  // The object a widget sits in (a label's panel), or null at the top.
  static engine::GameObject* Holder(engine::Component& widget) {
    engine::Transform* parent = widget.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
  }
};
