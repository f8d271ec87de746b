#pragma once
// The hiring screen of the songs feature.
// Only its place in the screen states is here; its content arrives with its own feature.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"

class UIHiring : public engine::Component {
 public:
  engine::Ref<engine::ui::Animator> anim;
  void Init() {}
  void EnableUI() {}
  void CheckTutorial() {}
};
