#pragma once
// Keeps its object alive across scene loads from the moment it is added.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class DontDestroyOnLoad : public engine::Component {
 protected:
  void Awake() override { gameObject().DontDestroyOnLoad(); }
};
