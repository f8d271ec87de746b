#pragma once
// The level-up screen: the jump in levels, the income bonus of the new level and the prize,
// paid when the player claims it.
#include <cstdint>

#include "economy/BigInteger.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UILevelUp : public engine::Component {
 public:
  engine::Ref<engine::ui::Animator> anim;
  engine::Ref<engine::ui::Button> claim;
  engine::Ref<engine::ui::Text> lvlText;
  engine::Ref<engine::ui::Text> levelUpText;
  engine::Ref<engine::ui::Text> rewardText;
  engine::Ref<engine::ui::Text> claimText;
  // The prize shown. Kept whole rather than in 32 bits, so a long jump cannot wrap it negative.
  BigInteger tempPrize;

  void EnableUI(int32_t diffLevel);
  void Claim();
  // End of the closing animation: start a tab introduction that has become due, then hide.
  void DisableGameobject();
  // End of the opening animation.
  void AnimationDone();
};
