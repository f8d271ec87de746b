#pragma once
// The loading screen: an animated "Loading" caption and a bar the loading sequence fills.
// While it shows, nothing else on its canvas takes a touch.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class UILoading : public engine::Component {
 public:
  static constexpr float kDotSeconds = 0.75f;
  static constexpr float kBarSeconds = 0.3f;
  static constexpr float kCloseSeconds = 0.67f;

  engine::Ref<engine::ui::Animator> anim;
  engine::Ref<engine::ui::Text> loading;
  engine::Ref<engine::ui::Slider> loadingBar;
  std::string word = "Loading";  // the caption, followed by zero to three dots in turn
  float currValue = 0;  // the bar's accumulated target

  // The bar runs one step ahead of the accumulated value; the slider stops it at full.
  void AddLoadingBar(float value);
  // Plays "Close" and hides the screen once it has played.
  engine::Routine FadeAnimation();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine TextRoutine();
  // While it shows, this screen is the only part of its canvas that takes touches.
  void HoldBackTheRest();
  void ReleaseTheRest();
};
