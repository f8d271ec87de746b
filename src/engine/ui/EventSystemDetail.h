#pragma once
// Template part of EventSystem.h.
#include "engine/core/Transform.h"

namespace engine::ui {

template <class H>
GameObject* EventSystem::FindHandler(GameObject* object) {
  for (GameObject* o = object; o;
       o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
    for (const auto& c : o->components())
      if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return o;
  }
  return nullptr;
}

// Calls `fn` on every enabled component of `object` implementing H.
template <class H, class Fn>
void ExecuteOn(GameObject* object, Fn&& fn) {
  if (!object || !object->IsAlive()) return;
  std::vector<H*> handlers;
  for (const auto& c : object->components())
    if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) handlers.push_back(h);
  for (H* h : handlers) fn(*h);
}

}  // namespace engine::ui
