#include "screens/UILoading.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

void UILoading::OnEnable() {
  if (!anim) anim.Reset(gameObject().GetComponent<engine::ui::Animator>());
  StartRoutine(TextRoutine());
}

engine::Routine UILoading::TextRoutine() {
  // Ends by itself when the screen is hidden: routines stop with their object.
  for (size_t dots = 0;; dots = (dots + 1) % 4) {
    if (loading) loading->SetText(word + std::string(dots, '.'));
    co_await engine::WaitSeconds{kDotSeconds};
  }
}

void UILoading::AddLoadingBar(float value) {
  currValue += value;
  if (engine::ui::Slider* bar = loadingBar.Get()) engine::ui::UiTweens::Value(*bar, currValue + value, kBarSeconds);
}

engine::Routine UILoading::FadeAnimation() {
  if (engine::ui::Animator* a = anim.Get()) {
    a->SetEnabled(true);
    a->Play("Close");
  }
  co_await engine::WaitSeconds{kCloseSeconds};
  gameObject().SetActive(false);
}
