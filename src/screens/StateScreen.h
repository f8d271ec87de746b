#pragma once
// A screen the state machine fills as its state is entered: the in-game and result screens,
// whose content belongs to the mini-games. The screen manager finds the component that
// implements it on the screen's root and calls EnableUI; it needs nothing else of them.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class StateScreen {
 public:
  virtual ~StateScreen() = default;
  virtual void EnableUI() = 0;

  // The component of `screen` that is a StateScreen, or null.
  static engine::Component* On(engine::GameObject* screen) {
    if (!screen) return nullptr;
    for (const auto& c : screen->components())
      if (dynamic_cast<StateScreen*>(c.get()) && c->IsAlive()) return c.get();
    return nullptr;
  }
  static void Enable(engine::Component* screen) {
    if (auto* s = dynamic_cast<StateScreen*>(screen)) s->EnableUI();
  }
};
