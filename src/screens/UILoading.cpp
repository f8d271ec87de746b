#include "screens/UILoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

void UILoading::OnEnable() {
  if (!anim) anim.Reset(gameObject().GetComponent<engine::ui::Animator>());
  HoldBackTheRest();
  StartRoutine(TextRoutine());
}

void UILoading::OnDisable() { ReleaseTheRest(); }

// The screens behind are built while this one shows and act on a record that is not read yet.
// Covering them is not enough: the menu keeps its other tabs and the end of its list past the
// screen's edges, where this screen does not reach.
void UILoading::HoldBackTheRest() {
  using engine::ui::CanvasGroup;
  engine::Transform* parent = transform().parent();
  if (!parent) return;
  auto* rest = parent->gameObject().GetComponent<CanvasGroup>();
  if (!rest) rest = parent->gameObject().AddComponent<CanvasGroup>();
  rest->blocksRaycasts = false;
  auto* own = gameObject().GetComponent<CanvasGroup>();
  if (!own) own = gameObject().AddComponent<CanvasGroup>();
  own->ignoreParentGroups = true;
}

// Also runs as the screen is destroyed, so it only looks up what the hold made.
void UILoading::ReleaseTheRest() {
  engine::Transform* parent = transform().parent();
  if (auto* rest = parent ? parent->gameObject().GetComponent<engine::ui::CanvasGroup>() : nullptr)
    rest->blocksRaycasts = true;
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
