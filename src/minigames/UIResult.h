#pragma once
// The result of a set: the experience won counting up through any level-ups, thirty seconds of
// income flying in as six coins (two or three times as much after an ad), then the next
// mini-game (quick play) or the studio. The record is settled when the experience is credited,
// once per result; the count-up only shows it, so leaving early loses nothing.
#include <array>
#include <cstdint>
#include <vector>

#include "economy/BigInteger.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/StateScreen.h"

class UIResult : public engine::Component, public StateScreen {
 public:
  static constexpr int kCoins = 6;
  static constexpr float kContinueDelay = 4.5f;
  static constexpr float kContinuationDelay = 1.0f;
  static constexpr int32_t kQuickPlayLimit = 2;  // results in a row that may chain into another

  engine::Ref<engine::ui::Animator> anim;
  engine::Ref<engine::ui::Text> level, exp, reward, getExp, money;
  std::array<engine::Ref<engine::ui::Button>, 2> watchAds;  // double, triple
  engine::Ref<engine::ui::Button> cont;
  engine::Ref<engine::ui::Slider> expBar;
  bool tripleAds = false;
  engine::RoutineHandle GetExp;
  BigInteger temp;           // money per coin
  BigInteger tempTotalCoin;  // the money once paid
  std::vector<engine::Ref<engine::ui::RectTransform>> getCoin;
  engine::Ref<engine::ui::RectTransform> coinObj;
  // The draw that chose the offer; tests set it to pin the choice.
  float offerDraw = -1;

  void EnableUI() override;
  void AnimationDone();
  void WatchAds();
  void Continue();

  bool paid() const { return paid_; }

 protected:
  // Closing with coins still in the air pays what they carried.
  void OnDisable() override;

 private:
  void CreditExperience();
  void ShowExperience(int32_t shownLevel, int32_t shownExp);
  engine::Routine CountUp(int32_t fromLevel, int32_t fromExp, int32_t gained);
  void Pay(int32_t multiplier);
  void GetMoneyAnimation();
  void CoinArrived();
  void Continuation();

  bool paid_ = false;
  bool credited_ = false;
  int32_t coinsArrived_ = 0;
};
