/*
 * Drives the in-game screen by easing one progress bar, or two deck bars, towards target values
 * held in public fields. SetUIMode resets the screen through EnableUI and then shows the display
 * asked for. From then on Update moves the visible bars each frame through Ease, which also
 * settles the check mark and the fill colour. The isCheck flags carry the "already filled" state
 * from frame to frame and are cleared by EnableUI.
 */
#include "minigames/UIGameplay.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/ui/UiSystem.h"
#include "minigames/MiniGameManager.h"
#include "screens/UIManager.h"
#include "style/Theme.h"

namespace {
// Easing by a fraction per frame only approaches its target; this close, the bar has arrived.
constexpr float kArrived = 0.001f;

// A check mark is grey until its bar has filled.
void CheckLook(engine::Transform* check, bool done) {
  if (!check) return;
  if (auto* image = check->gameObject().GetComponent<engine::ui::Image>()) image->color = done ? Theme::primary : Theme::disabled;
}
}  // namespace

UIGameplay* UIGameplay::Current() {
  UIManager* ui = UIManager::Instance();
  // Null both when there is no UIManager and when its gameplay slot holds some other kind of
  // screen.
  return ui ? dynamic_cast<UIGameplay*>(ui->uiGameplay.Get()) : nullptr;
}

void UIGameplay::EnableUI() {
  MiniGameManager* manager = MiniGameManager::Instance();
  // Ids count from 1 and the objectives from 0, so game 3 reads objectives[2]. The id is checked
  // first because an id of 0 would turn into a huge index.
  if (obj && manager && IsMiniGameId(manager->miniGame))
    obj->SetText(manager->objectives[static_cast<size_t>(manager->miniGame - 1)]);
  isMid = isMidDJLeft = isMidDJRight = false;
  isFull = isFullDJLeft = isFullDJRight = false;
  isCheck = isCheckDJLeft = isCheckDJRight = false;
  for (const auto& check : {checkMark, checkMarkDjLeft, checkMarkDjRight}) CheckLook(check.Get(), false);
  ActiveProgress();
  timer = 0;
  tutorialActive = true;
  EnableTutorial();
}

void UIGameplay::ActiveProgress() {
  if (progressFill) engine::Tweens::Kill(progressFill.Get());
  if (engine::Transform* check = checkMark.Get()) {
    // A punch cut short would leave the mark at an odd size, so the tween is killed first and the
    // scale put back after it.
    engine::Tweens::Kill(check);
    check->SetLocalScale({1, 1, 1});
  }
  if (progressFill) progressFill->color = progressColor[0];
  if (progress) progress->SetValue(0);
}

void UIGameplay::HideHints() {
  for (auto& hint : tutorial)
    if (hint) hint->SetActive(false);
}

void UIGameplay::EnableTutorial() {
  HideHints();
  MiniGameManager* manager = MiniGameManager::Instance();
  if (!manager || !IsMiniGameId(manager->miniGame)) return;
  const int32_t hint = manager->catalog().Game(manager->miniGame).hint;
  // A hint number outside the list, such as a negative one, leaves every hint hidden.
  if (hint >= 0 && hint < static_cast<int32_t>(tutorial.size()) && tutorial[static_cast<size_t>(hint)])
    tutorial[static_cast<size_t>(hint)]->SetActive(true);
}

void UIGameplay::SetUIMode(UI_MODE mode) {
  // The reset comes first, so changing the mode also restarts the bar and brings the hint back.
  // NONE matches neither test below and hides both displays.
  EnableUI();
  if (uiDJ) uiDJ->SetActive(mode == UI_MODE::DJ);
  if (uiProgress) uiProgress->SetActive(mode == UI_MODE::PROGRESS);
}

void UIGameplay::Home() {
  MiniGameManager* manager = MiniGameManager::Instance();
  // Once the set is won the result is on its way; leaving now would open it over the studio.
  if (manager && manager->winning()) return;
  UIManager::Click();
  if (manager) manager->Leave();
  if (UIManager* ui = UIManager::Instance()) ui->StartTransition(0, 0);
}

void UIGameplay::Ease(Bar bar) {
  if (!bar.slider) return;
  // Each frame covers a fixed share of what is left: from 0 towards 1 at 0.25 the bar reads 0.25,
  // then 0.4375, and is within kArrived after 25 frames. Snapping to the target then lets the test
  // against maxValue succeed.
  float value = bar.slider->value() + (bar.target - bar.slider->value()) * bar.lerp;
  if (std::fabs(bar.target - value) < kArrived) value = bar.target;
  bar.slider->SetValue(value);
  // `checked` refers to the screen's own flag, so setting it here outlasts this temporary Bar and
  // keeps the punch from repeating on later frames.
  if (value >= bar.slider->maxValue() && !bar.checked) {
    if (bar.check) engine::Tweens::PunchScale(*bar.check, {0.2f, 0.2f, 0.2f}, 0.3f, 10, 1);
    CheckLook(bar.check, true);
    bar.checked = true;
  }
  if (!bar.fill) return;
  if (value < 0.3f) bar.fill->color = progressColor[0];
  else if (value > 0.3f && value < 0.7f) bar.fill->color = progressColor[1];
  else if (value > 0.7f) bar.fill->color = progressColor[2];
}

void UIGameplay::Update() {
  if (auto* ui = engine().Get<engine::ui::UiSystem>(); ui && ui->input().GetMouseButtonDown()) {
    HideHints();
    tutorialActive = false;
    timer = 0;
  }
  // A hidden display is not eased; its bar waits and catches up with the target once it is shown
  // again.
  if (uiProgress && uiProgress->activeInHierarchy())
    Ease({progress.Get(), progressFill.Get(), checkMark.Get(), isCheck, progressTargetValue, kLerp});
  if (uiDJ && uiDJ->activeInHierarchy()) {
    Ease({djLeft.Get(), djFillLeft.Get(), checkMarkDjLeft.Get(), isCheckDJLeft, progressTargetValueDJLeft, kLerpDJ});
    Ease({djRight.Get(), djFillRight.Get(), checkMarkDjRight.Get(), isCheckDJRight, progressTargetValueDJRight, kLerpDJ});
  }
}
