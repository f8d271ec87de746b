#pragma once
// The welcome-back screen: what the studio earned while the game was closed, taken as it is or
// doubled after a rewarded ad. It pays once per showing, one way or the other.
#include "economy/BigInteger.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UIOfflineIncome : public engine::Component {
 public:
  static constexpr float kCloseAfterAd = 1.0f;

  engine::Ref<engine::ui::Animator> anim;
  engine::Ref<engine::ui::Button> close_;
  engine::Ref<engine::ui::Button> watchAds;
  engine::Ref<engine::ui::Text> earning;
  bool canClick = true;  // nothing has been paid for this showing yet

  void EnableUI(const BigInteger& income);
  void Close();
  void WatchAds();
  void DisableGameobject();
  void AnimationDone();

 private:
  void AdWatched();
  void PlayClose();
};
