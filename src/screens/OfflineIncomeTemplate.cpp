// The welcome-back screen: a clock, how long the player was away, the amount in gold, the
// double-with-an-ad and take buttons.
#include "engine/text/IconSheet.h"
#include "engine/ui/UiFactory.h"
#include "screens/ScreenTemplates.h"
#include "screens/ScreenTexts.h"
#include "style/Theme.h"
#include "screens/UIOfflineIncome.h"

namespace ScreenTemplates {

namespace ui = engine::ui;

engine::GameObject* BuildOfflineIncome(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject& root = NewScreen(scene, parent, "OfflineIncome");
  const ScreenTexts texts = ScreenTexts::Current("offline", {{"title", "Welcome back!"},
                                                             {"message", "Your studio kept earning\nwhile you were away"},
                                                             {"double", "Double it!"},
                                                             {"collect", "Collect"}});
  Theme::Backdrop(root);
  // The name "Panel" is not free to change: AddDialogAnimator scales the child found under it.
  ui::Image* panel = Theme::Panel(root, "Panel", {0, 10}, {620, 900}, texts["title"]);
  // The parts below are children of the panel, so their positions count from its centre and they
  // scale with it as the dialog pops.
  engine::GameObject& p = panel->gameObject();

  ui::CreateImage(p, "ClockDisc", Theme::accentSoft, {0, 230}, {170, 170}, 85)->raycastTarget = false;
  Theme::Icon(p, "Clock", engine::icon::kClock, {0, 230}, 116, Theme::accent);
  Theme::Label(p, "Message", texts["message"], Theme::fontBody, {0, 95}, {540, 100},
               Theme::textMuted);
  // Filled when the screen opens: how long the player was gone and what of it counted.
  Theme::Caption(p, "Away", "", Theme::fontBody, {0, 10}, {540, 48}, Theme::textDark, true);
  Theme::Caption(p, "Counted", "", Theme::fontSmall, {0, -32}, {540, 38}, Theme::accent, true);

  ui::Image* well = ui::CreateImage(p, "Well", Theme::panelInset, {0, -125}, {480, 110}, Theme::radiusSmall * 2);
  well->raycastTarget = false;
  Theme::Icon(well->gameObject(), "Coin", engine::icon::kCoin, {-170, 0}, 72);
  ui::Text* earning = Theme::Label(well->gameObject(), "Earning", "$0", Theme::fontTitle + 8, {40, 0}, {360, 96},
                                   Theme::moneyDark, true);
  // Wrapping off and best fit on work together: a long amount shrinks to fit the 360 wide box
  // instead of breaking onto a second line. The maximum equals the label's own size, so a short
  // amount is not enlarged.
  earning->wrap = false;
  earning->bestFit = true;
  earning->maxSize = Theme::fontTitle + 8;

  // The tile colour for ads and the play icon set this button apart from the plain take button
  // below it.
  ui::Button* watch = Theme::ColoredButton(p, "WatchAds", texts["double"], {0, -255}, {420, 110}, Theme::ad,
                                           engine::icon::kPlay);
  ui::Button* close = Theme::SecondaryButton(p, "Close", texts["collect"], {0, -373}, {420, 96});

  auto* screen = root.AddComponent<UIOfflineIncome>();
  screen->close_.Reset(close);
  screen->watchAds.Reset(watch);
  screen->earning.Reset(earning);
  // The two captions are fetched by the names given to them above, and the result is used without
  // a check, so a rename has to be made in both places.
  screen->away.Reset(p.Find("Away")->GetComponent<ui::Text>());
  screen->counted.Reset(p.Find("Counted")->GetComponent<ui::Text>());
  // The callbacks hold this reference rather than the raw pointer and test it before each call, so
  // one that fires after the component is gone does nothing.
  engine::Ref<UIOfflineIncome> self(screen);
  close->onClick.AddListener([self] { if (self) self->Close(); });
  watch->onClick.AddListener([self] { if (self) self->WatchAds(); });
  // The end of "Open" calls AnimationDone and the end of "Close" calls DisableGameobject, so the
  // screen is switched off only after its fade out has played.
  AddDialogAnimator(root, [self] { if (self) self->AnimationDone(); },
                    [self] { if (self) self->DisableGameobject(); });
  // AddDialogAnimator returns nothing, so the animator is read back from the root; this has to
  // follow that call.
  screen->anim.Reset(root.GetComponent<ui::Animator>());
  // Built hidden: the screen stays off until something activates the root.
  root.SetActive(false);
  return &root;
}

}  // namespace ScreenTemplates
