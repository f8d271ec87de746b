// The current-song strip: a pill at the foot of the studio view, just above the menu panel, with
// previous, the song's name, the play/mute toggle and next.
#include "engine/text/IconSheet.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "screens/ScreenTemplates.h"
#include "style/Theme.h"
#include "screens/UICurrentSong.h"

namespace ScreenTemplates {

namespace ui = engine::ui;

namespace {

constexpr engine::Vec2 kPillPosition{0, -78};
constexpr engine::Vec2 kPillSize{560, 84};
constexpr engine::Vec2 kRoundButton{64, 64};

ui::Button* RoundButton(engine::GameObject& parent, const std::string& name, float x, engine::Color color, int icon) {
  ui::Button* button = Theme::ColoredButton(parent, name, "", {x, 0}, kRoundButton, color, icon);
  button->gameObject().GetComponent<ui::Image>()->cornerRadius = kRoundButton.y * 0.5f;
  return button;
}

// "CurrentSong" pops the strip in, "ChangeSong" brings the new title in, "MuteSong" and
// "UnmuteSong" dim and restore it. A clip often cuts the one before it short (the pop-in and a
// new title come together when the playlist starts again), so each one holds the panel's size
// and, but for the dimming, its opacity: the strip is never left half grown or half faded.
// Only "MuteSong" plays while the music is off, so a title change shows the strip whole.
void AddAnimator(engine::GameObject& root) {
  auto* anim = root.AddComponent<ui::Animator>();
  anim->useUnscaledTime = true;
  ui::AnimationClip show("CurrentSong");
  show.Alpha("Panel").Key(0, 0.0f).Key(0.25f, 1.0f);
  show.Scale("Panel").Key(0, 0.85f).Key(0.3f, 1.0f, engine::Ease::OutBack);
  ui::AnimationClip change("ChangeSong");
  change.Alpha("Panel").Key(0, 1.0f);
  change.Scale("Panel").Key(0, 1.0f);
  change.Alpha("Panel/Title").Key(0, 0.0f).Key(0.35f, 1.0f);
  change.Scale("Panel/Note").Key(0, 1.4f).Key(0.35f, 1.0f, engine::Ease::OutBack);
  ui::AnimationClip mute("MuteSong");
  mute.Alpha("Panel").Key(0, 1.0f).Key(0.2f, 0.6f);
  mute.Scale("Panel").Key(0, 1.0f);
  ui::AnimationClip unmute("UnmuteSong");
  unmute.Alpha("Panel").Key(0, 0.6f).Key(0.2f, 1.0f);
  unmute.Scale("Panel").Key(0, 1.0f);
  for (ui::AnimationClip* clip : {&show, &change, &mute, &unmute}) anim->AddState(std::move(*clip));
}

}  // namespace

engine::GameObject* BuildCurrentSong(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject& root = NewScreen(scene, parent, "CurrentSong");
  ui::Image* panel = Theme::Panel(root, "Panel", kPillPosition, kPillSize);
  panel->cornerRadius = kPillSize.y * 0.5f;
  engine::GameObject& p = panel->gameObject();
  p.AddComponent<ui::CanvasGroup>();
  const float edge = kPillSize.x * 0.5f - kRoundButton.x * 0.5f - 10;
  ui::Button* prev = RoundButton(p, "Prev", -edge, Theme::secondary, engine::icon::kPrevious);
  Theme::Icon(p, "Note", engine::icon::kNote, {-edge + 62, 0}, 40, Theme::accent);
  // Between the note and the toggle, shrinking long names rather than running under the buttons.
  ui::Text* title = Theme::Caption(p, "Title", "", Theme::fontSmall, {-22, 0}, {250, 56}, Theme::textDark, true);
  ui::Button* toggle = RoundButton(p, "Play", edge - 78, Theme::primary, engine::icon::kPause);
  ui::Button* next = RoundButton(p, "Next", edge, Theme::secondary, engine::icon::kNext);

  auto* screen = root.AddComponent<UICurrentSong>();
  screen->songTitle.Reset(title);
  screen->prev.Reset(prev);
  screen->next.Reset(next);
  screen->play.Reset(toggle);
  screen->playImg.Reset(toggle->gameObject().transform().Find("Icon")->gameObject().GetComponent<ui::Image>());
  screen->playSpr = {ui::Sprite::Icon(engine::icon::kPlay), ui::Sprite::Icon(engine::icon::kPause)};
  AddAnimator(root);
  screen->animator.Reset(root.GetComponent<ui::Animator>());
  root.SetActive(false);
  return &root;
}

}  // namespace ScreenTemplates
