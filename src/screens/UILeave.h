#pragma once
// The quit confirmation the back key opens in the studio.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"

class UILeave : public engine::Component {
 public:
  static constexpr float kCloseDelay = 0.33f;

  engine::Ref<engine::ui::Animator> anim;
  engine::Ref<engine::ui::Button> cancel;
  engine::Ref<engine::ui::Button> confirm;

  void Cancel();
  void Confirm();
  void AnimationDone();

 protected:
  void OnEnable() override;
};
