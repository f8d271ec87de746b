#pragma once
// The in-game screen: the objective of the mini-game being played, a bar (or two deck bars)
// that eases towards what the mini-game reports, a gesture hint for some mini-games, and the
// way home. The check mark beside a bar is punched once when the bar fills.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigames/UI_MODE.h"
#include "screens/StateScreen.h"

class UIGameplay : public engine::Component, public StateScreen {
 public:
  using UI_MODE = ::UI_MODE;
  static constexpr float kLerp = 0.25f;
  static constexpr float kLerpDJ = 0.5f;
  static constexpr int kHints = 12;

  engine::Ref<engine::ui::Text> obj;
  engine::Ref<engine::ui::Button> home;
  engine::Ref<engine::ui::Slider> progress;
  engine::Ref<engine::ui::Image> progressFill;
  engine::Ref<engine::Transform> checkMark;
  engine::Ref<engine::ui::Slider> djLeft, djRight;
  engine::Ref<engine::ui::Image> djFillLeft, djFillRight;
  engine::Ref<engine::Transform> checkMarkDjLeft, checkMarkDjRight;
  std::array<engine::Color, 3> progressColor{};
  std::vector<engine::Ref<engine::GameObject>> tutorial;
  bool isMid = false, isMidDJLeft = false, isMidDJRight = false;
  bool isFull = false, isFullDJLeft = false, isFullDJRight = false;
  bool isCheck = false, isCheckDJLeft = false, isCheckDJRight = false;
  engine::Ref<engine::GameObject> uiProgress, uiDJ;
  float progressTargetValue = 0;
  float progressTargetValueDJLeft = 0;
  float progressTargetValueDJRight = 0;
  float timer = 0;
  bool tutorialActive = false;

  // The screen of the running game, or null.
  static UIGameplay* Current();

  void EnableUI() override;
  void ActiveProgress();
  void EnableTutorial();
  void SetUIMode(UI_MODE mode);
  void Home();

 protected:
  void Update() override;

 private:
  struct Bar {
    engine::ui::Slider* slider;
    engine::ui::Image* fill;
    engine::Transform* check;
    bool& checked;
    float target;
    float lerp;
  };
  void Ease(Bar bar);
  void HideHints();
};
