// The result screen: a panel with the level and its bar, the experience and money won, the ad
// offer beside continue, and the six coins that fly to the money counter.
#include "minigames/Cat.h"
#include "engine/text/IconSheet.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "minigames/MiniGameTemplates.h"
#include "minigames/UIResult.h"
#include "style/Theme.h"

namespace {

using engine::Vec2;
namespace ui = engine::ui;

// Gives the screen's plain texts one common form; empty ones are placeholders for the screen to
// fill through the references set below.
ui::Text* Line(engine::GameObject& parent, const std::string& name, const std::string& text, float size, Vec2 at,
               Vec2 box, engine::Color color) {
  return Theme::Caption(parent, name, text, size, at, box, color, true);
}

}  // namespace

engine::GameObject* MiniGameTemplates::BuildResult(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject* root = scene.CreateObject("Result", parent);
  root->AddComponent<ui::RectTransform>()->Stretch();
  // The group lets the Open clip fade the whole screen through one alpha value.
  root->AddComponent<ui::CanvasGroup>();
  auto* screen = root->AddComponent<UIResult>();
  Theme::Backdrop(*root);
  ui::Image* panel = Theme::Panel(*root, "Panel", {0, 40}, {620, 900}, "Well done!");
  engine::GameObject& p = panel->gameObject();

  // Money counter at the top of the panel: the coins fly here.
  ui::Image* pill = ui::CreateImage(p, "MoneyPill", Theme::panelInset, {0, 300}, {360, 76}, 38);
  // Only a display, so it must not take pointer hits.
  pill->raycastTarget = false;
  ui::Text* money = Line(pill->gameObject(), "Money", "", Theme::fontBody, {0, 0}, {330, 60}, Theme::moneyDark);

  ui::Text* level = Line(p, "Level", "Level 1", Theme::fontHeading, {0, 200}, {500, 60}, Theme::textDark);
  ui::Slider* bar = ui::CreateSlider(p, "ExpBar", {0, 135}, {480, 36}, false);
  // The bar shows progress and must not be dragged by the player.
  bar->interactable = false;
  // Track and fill are found by the names the slider's factory gives its children, so a rename
  // there has to be followed here.
  if (auto* track = bar->transform().Find("Background")->gameObject().GetComponent<ui::Image>()) {
    track->color = Theme::barTrack;
    // Half of the bar's height of 36, which makes the ends fully round.
    track->cornerRadius = 18;
  }
  if (auto* fill = bar->transform().Find("Fill Area/Fill")->gameObject().GetComponent<ui::Image>()) {
    fill->color = Theme::barFill;
    fill->cornerRadius = 18;
  }
  ui::Text* exp = Line(p, "Exp", "", Theme::fontSmall, {0, 85}, {480, 44}, Theme::textMuted);

  ui::Image* well = ui::CreateImage(p, "Rewards", Theme::panelInset, {0, -40}, {520, 170}, Theme::radiusSmall * 1.5f);
  well->raycastTarget = false;
  ui::Text* getExp = Line(well->gameObject(), "GetExp", "+0 EXP", Theme::fontHeading, {0, 40}, {480, 60}, Theme::accent);
  ui::Text* reward = Line(well->gameObject(), "Reward", "", Theme::fontTitle, {0, -35}, {480, 76}, Theme::moneyDark);

  // Both offers have the same place and size, so the screen should show no more than one of them
  // at a time.
  ui::Button* x2 = Theme::ColoredButton(p, "WatchAdsDouble", "x2 Reward", {0, -210}, {420, 110}, Theme::ad, engine::icon::kPlay);
  ui::Button* x3 = Theme::ColoredButton(p, "WatchAdsTriple", "x3 Reward", {0, -210}, {420, 110}, Theme::ad, engine::icon::kPlay);
  ui::Button* cont = Theme::PrimaryButton(p, "Continue", "Continue", {0, -345}, {320, 100});

  screen->level.Reset(level);
  screen->exp.Reset(exp);
  screen->reward.Reset(reward);
  screen->getExp.Reset(getExp);
  screen->money.Reset(money);
  // The order counts for code that indexes this list: the double offer is entry 0, the triple
  // offer entry 1.
  screen->watchAds = {engine::Ref<ui::Button>(x2), engine::Ref<ui::Button>(x3)};
  screen->cont.Reset(cont);
  screen->expBar.Reset(bar);
  screen->coinObj.Reset(&pill->rectTransform());
  for (int i = 0; i < UIResult::kCoins; ++i) {
    // The coins are children of the panel, as the pill is, and stay off until the screen sends
    // them flying.
    ui::Image* coin = Theme::Icon(p, Cat("Coin", i), engine::icon::kCoin, {0, 0}, 70, Theme::money);
    coin->gameObject().SetActive(false);
    screen->getCoin.emplace_back(&coin->rectTransform());
  }

  // The callbacks hold this reference rather than the raw pointer, so each can test whether the
  // screen still exists before calling it.
  engine::Ref<UIResult> self(screen);
  // Both buttons call the same WatchAds and do not say which was pressed, so the screen has to
  // know the current offer itself.
  for (ui::Button* b : {x2, x3})
    b->onClick.AddListener([self] {
      if (self) self->WatchAds();
    });
  cont->onClick.AddListener([self] {
    if (self) self->Continue();
  });
  auto* anim = root->AddComponent<ui::Animator>();
  ui::AnimationClip open("Open");
  // The fade is over at 0.25 s while the panel grows until 0.45 s, so the screen is fully opaque
  // before the panel settles.
  open.Alpha("").Key(0, 0.0f).Key(0.25f, 1.0f);
  // OutBack runs a little past full size before it comes back to 1.
  open.Scale("Panel").Key(0, 0.6f).Key(0.45f, 1.0f, engine::Ease::OutBack);
  open.OnEnd([self] {
    if (self) self->AnimationDone();
  });
  // The clip is moved away here, so its keys and its end callback have to be set before this.
  anim->AddState(std::move(open));
  screen->anim.Reset(anim);
  // Switched off only after every reference and callback is in place; showing the screen is left
  // to its user.
  root->SetActive(false);
  return root;
}
