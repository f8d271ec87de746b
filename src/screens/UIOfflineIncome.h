#pragma once
// The welcome-back screen: how long the game was closed and what the studio earned meanwhile,
// taken as it is or doubled after a rewarded ad. It pays once per showing, one way or the other.
#include "economy/BigInteger.h"
#include "economy/TimeAway.h"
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
  engine::Ref<engine::ui::Text> away;     // "You were away for 3 h 12 min"
  engine::Ref<engine::ui::Text> counted;  // "income counted for 2 h", shown when the cap applied
  bool canClick = true;  // nothing has been paid for this showing yet

  void EnableUI(const BigInteger& income);
  // The time-away lines for an absence (both empty when none is known).
  void ShowTimeAway(const TimeAway& timeAway);
  void Close();
  void WatchAds();
  void DisableGameobject();
  void AnimationDone();

 private:
  void AdWatched();
  void PlayClose();
};
