// The loading screen: the studio's name over a big note, and the bar with its caption.
#include "engine/text/IconSheet.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "screens/ScreenTemplates.h"
#include "screens/ScreenTexts.h"
#include "style/Theme.h"
#include "screens/UILoading.h"

namespace ScreenTemplates {

using engine::Vec2;
namespace ui = engine::ui;

namespace {
// Recolours the factory's slider to the theme by finding its parts by path. A part that is not
// found is skipped and keeps its factory colour. The value starts at 0, set without notifying
// listeners.
ui::Slider* LoadingBar(engine::GameObject& parent) {
  ui::Slider* bar = ui::CreateSlider(parent, "LoadingBar", {0, -430}, {520, 34}, false);
  // The bar only reports progress, so the player must not be able to drag it.
  bar->interactable = false;
  bar->SetValueWithoutNotify(0);
  engine::Transform& t = bar->transform();
  if (auto* track = t.Find("Background")) track->gameObject().GetComponent<ui::Image>()->color = Theme::barTrack;
  if (auto* fill = t.Find("Fill Area/Fill")) fill->gameObject().GetComponent<ui::Image>()->color = Theme::barFill;
  return bar;
}
}  // namespace

// Leaves the root active, unlike the dialog builders, which end with SetActive(false), so the
// loading screen shows as soon as it is built.
engine::GameObject* BuildLoading(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject& root = NewScreen(scene, parent, "Loading");
  const ScreenTexts texts = ScreenTexts::Current(
      "loading", {{"title", "Studio"}, {"tagline", "Make hits. Grow your studio."}, {"loading", "Loading"}});
  // 50 puts it above screens without a canvas of their own but below Transition (90) and Raycast
  // (100).
  LiftAbove(root, 50);
  // The clips below fade the root itself (empty path); the group makes that one alpha cover the
  // children too.
  root.AddComponent<ui::CanvasGroup>();
  ui::CreateBlocker(root, "Background", Theme::background);

  // Soft rings behind the note, like a speaker cone.
  ui::CreateImage(root, "Ring", Theme::accentSoft.WithAlpha(0.45f), {0, 230}, {420, 420}, 210)->raycastTarget = false;
  // A corner radius of half the side makes the square a circle: 150 for 300 here, 210 for 420 in
  // the ring.
  ui::CreateImage(root, "Disc", Theme::accentSoft, {0, 230}, {300, 300}, 150)->raycastTarget = false;
  Theme::Icon(root, "Note", engine::icon::kNote, {0, 230}, 190, Theme::accent);

  ui::Text* title = Theme::Label(root, "Title", texts["title"], Theme::fontHuge * 1.3f, {0, -30}, {680, 150}, Theme::textDark, true);
  title->wrap = false;
  Theme::Label(root, "Tagline", texts["tagline"], Theme::fontBody, {0, -120}, {680, 60}, Theme::textMuted);

  ui::Slider* bar = LoadingBar(root);
  ui::Text* caption = Theme::Label(root, "LoadingText", texts["loading"], Theme::fontBody, {0, -490}, {400, 56},
                                   Theme::textMuted, true);
  // Anchored left, so the dots grow to the right without the word moving.
  caption->alignment = ui::TextAnchor::MiddleLeft;
  // Positions are centres, so a box 220 wide at 42 starts at 42 - 110 = -68. The word begins there
  // and the dots have the rest of the box.
  caption->rectTransform().anchoredPosition = {42, -490};
  caption->rectTransform().sizeDelta = {220, 56};

  auto* screen = root.AddComponent<UILoading>();
  // The bare word is kept beside the label, so the caption can be rebuilt from it with a different
  // number of dots.
  screen->word = texts["loading"];
  screen->loading.Reset(caption);
  screen->loadingBar.Reset(bar);

  auto* anim = root.AddComponent<ui::Animator>();
  ui::AnimationClip open("Open");
  // A single key at time 0 means no fade in: the screen is fully opaque from the first frame.
  open.Alpha("").Key(0, 1.0f);
  ui::AnimationClip close("Close");
  // InQuad starts slowly: at 0.3 s, half the time, the eased progress is 0.25 and alpha is still
  // 0.75. The note swells over the same 0.6 s, so both tracks end together.
  close.Alpha("").Key(0, 1.0f).Key(0.6f, 0.0f, engine::Ease::InQuad);
  close.Scale("Note").Key(0, 1.0f).Key(0.6f, 1.4f);
  anim->AddState(std::move(open));
  anim->AddState(std::move(close));
  screen->anim.Reset(anim);
  return &root;
}

}  // namespace ScreenTemplates
