#pragma once
// The in-game screen shown while a mini-game is played.
// Only its place in the screen states is here; its content arrives with its own feature.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"

class UIGameplay : public engine::Component {
 public:
  engine::Ref<engine::ui::Animator> anim;
  void EnableUI() {}
};
