/*
 * Builds the loading overlay and drives it. Create adds the component to a fresh canvas, Awake
 * settles whether it becomes the live instance, and only the live one gets its card from Build.
 * Show, Hide and SetProgress then work on the parts Build stored, while Update turns the ring.
 * Show hides the bar and resets the progress, so SetProgress has to come after it.
 */
#include "kit/core/Loading.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "style/Theme.h"

using engine::Vec2;
namespace ui = engine::ui;

namespace {

constexpr int kDots = 10;
constexpr float kRingRadius = 50;

// Dots on a ring, fading behind the leading one, so turning the ring reads as a spin.
ui::RectTransform* BuildSpinner(engine::GameObject& parent, Vec2 position) {
  ui::RectTransform* ring = ui::CreateRect(parent, "Spinner", position, {140, 140});
  for (int i = 0; i < kDots; ++i) {
    // Ten dots stand 36 degrees apart. Dot 0 leads: Update lowers the ring's angle, so the dots at
    // higher angles trail behind it.
    const float a = static_cast<float>(i) / kDots * 2 * std::numbers::pi_v<float>;
    // Size falls from 26 to 15.2 and alpha from 1 to 0.235 between the first dot and the last.
    const float size = 26 - 1.2f * static_cast<float>(i);
    const float alpha = 1 - 0.085f * static_cast<float>(i);
    ui::Image* dot = ui::CreateImage(ring->gameObject(), "Dot" + std::to_string(i), Theme::accent.WithAlpha(alpha),
                                     {kRingRadius * std::cos(a), kRingRadius * std::sin(a)}, {size, size}, size * 0.5f);
    dot->raycastTarget = false;
  }
  return ring;
}

}  // namespace

Loading* Loading::Instance() { return instance_.Get(); }

Loading* Loading::Create(engine::Scene& scene) {
  ui::Canvas* canvas = Theme::OverlayCanvas(scene, "Loading", kSortingOrder);
  Loading* made = canvas->gameObject().AddComponent<Loading>();
  // Relies on Awake having run inside AddComponent. A second overlay has by then asked for its own
  // removal, so it is left unbuilt and the caller gets the earlier one.
  if (Instance() == made) made->Build();
  return Instance();
}

void Loading::Awake() {
  if (Instance()) {
    gameObject().Destroy();
    return;
  }
  instance_.Reset(this);
  gameObject().SetActive(false);
}

void Loading::Build() {
  engine::GameObject& root = gameObject();
  Theme::Backdrop(root);
  ui::Image* card = Theme::Panel(root, "Card", {0, 0}, {420, 320});
  engine::GameObject& face = card->gameObject();
  spinner.Reset(BuildSpinner(face, {0, 50}));
  ui::Text* caption = Theme::Label(face, "Message", "", Theme::fontBody, {0, -70}, {380, 60}, Theme::textMuted, true);
  caption->bestFit = true;
  caption->maxSize = Theme::fontBody;
  caption->wrap = false;
  message.Reset(caption);

  ui::Image* track = ui::CreateImage(face, "Progress", Theme::barTrack, {0, -122}, {320, 26}, 13);
  track->raycastTarget = false;
  ui::Image* fill = ui::CreateImage(track->gameObject(), "Fill", Theme::barFill, {}, {}, 13);
  fill->raycastTarget = false;
  // The anchors alone set the width: with sizeDelta at zero the fill spans from the track's left
  // edge to anchorMax.x, so a fraction of 0.25 covers 80 of the 320 units.
  fill->rectTransform().SetAnchors({0, 0}, {0, 1});
  fill->rectTransform().pivot = {0, 0.5f};
  fill->rectTransform().sizeDelta = {0, 0};
  progressBar.Reset(&track->gameObject());
  progressFill.Reset(&fill->rectTransform());
}

void Loading::Show(const std::string& text) {
  if (auto* caption = message.Get()) {
    caption->SetText(text);
    caption->gameObject().SetActive(!text.empty());
  }
  if (auto* bar = progressBar.Get()) bar->SetActive(false);
  progress_ = 0;
  // Read before SetActive, which would make it true in any case. A repeated Show changes the
  // caption but does not start the fade again.
  const bool wasShown = IsShown();
  gameObject().SetActive(true);
  if (wasShown) return;
  // A quick fade in, on real time: loading often runs while the game clock is paused.
  if (auto* group = gameObject().GetComponent<ui::CanvasGroup>()) {
    engine::Tweens::Kill(group);
    group->alpha = 0;
    ui::UiTweens::Fade(*group, 1, 0.15f).SetUpdate(true);
  }
}

void Loading::Hide() {
  if (auto* group = gameObject().GetComponent<ui::CanvasGroup>()) {
    // Hiding may cut a fade short, so the tween is stopped and the alpha put back to full.
    engine::Tweens::Kill(group);
    group->alpha = 1;
  }
  gameObject().SetActive(false);
}

bool Loading::IsShown() const { return gameObject().activeSelf(); }

void Loading::SetProgress(float fraction) {
  // NaN is tested first because clamp would let it through, all its comparisons being false.
  progress_ = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0f, 1.0f);
  if (auto* bar = progressBar.Get()) bar->SetActive(true);
  if (auto* fill = progressFill.Get()) fill->anchorMax = {progress_, 1};
}

void Loading::Update() {
  auto* ring = spinner.Get();
  if (!ring) return;
  // Unscaled time keeps the ring turning while the game clock is paused; a frame of 0.02 s turns
  // it 6 degrees. The remainder keeps the angle small, so it loses no precision over a long wait.
  angle_ = std::fmod(angle_ - kSpinDegreesPerSecond * engine().time().unscaledDeltaTime, 360.0f);
  ring->transform().SetLocalEulerAngles({0, 0, angle_});
}
