// The song maker: the song's header with its album and fans, the four musicians, the timeline
// with its cover, the player's controls, publish, the published pop-up and the tutorial.
#include "engine/text/IconSheet.h"
#include "engine/ui/UiFactory.h"
#include "production/Artwork.h"
#include "production/ProductionParts.h"
#include "production/ProductionTemplates.h"
#include "production/TimelineTemplate.h"
#include "production/UISongMaker.h"
#include "screens/ScreenTemplates.h"
#include "style/Theme.h"

namespace ProductionTemplates {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

namespace {

// Lays the four seats 160 apart, at -240, -80, 80 and 240, in hiring order. `icon[k]` and
// `names[k]` therefore speak of the musician at `kHireOrder[k]`, which need not be the one with
// job index k.
void BuildMusicians(GameObject& p, UISongMaker& screen) {
  for (size_t k = 0; k < kJobs; ++k) {
    const float x = -240.0f + 160.0f * static_cast<float>(k);
    const Job job = UISongMaker::kHireOrder[k];
    ui::Image* well = ui::CreateImage(p, std::string("Seat") + RoleName(job), Theme::panelInset, {x, 190}, {120, 120}, 60);
    well->raycastTarget = false;
    screen.icon[k].Reset(Artwork::Portrait(well->gameObject(), "Portrait", {}, 110));
    GameObject& cover = ProductionParts::Cover(well->gameObject(), "Locked", "", {}, {120, 120}, 60);
    // Shifted by one because `locked[0]` is the cover over the whole production area, set in
    // `BuildSongMaker`. The seats take 1 to 4.
    screen.locked[k + 1].Reset(&cover);
    screen.names[k].Reset(Theme::Caption(p, std::string("Name") + RoleName(job), RoleName(job), Theme::fontSmall - 4,
                                         {x, 112}, {150, 34}, Theme::textDark, true));
  }
}

void BuildControls(GameObject& p, UISongMaker& screen) {
  screen.playButton.Reset(Theme::SecondaryButton(p, "Play", "", {-265, -548}, {84, 84}, engine::icon::kPlay));
  screen.pauseButton.Reset(Theme::SecondaryButton(p, "Pause", "", {-170, -548}, {84, 84}, engine::icon::kPause));
  screen.stopButton.Reset(Theme::SecondaryButton(p, "Stop", "", {-75, -548}, {84, 84}, engine::icon::kStop));
  screen.publish.Reset(Theme::PrimaryButton(p, "Publish", "Publish", {160, -548}, {300, 88}, engine::icon::kStar));
  // Publish starts unresponsive and has no cover of its own here, unlike the one in the song lab.
  screen.publish->interactable = false;
}

// The bubbles go to `screen.talk` in the order of the texts and stay hidden with their overlay
// until the tutorial is shown.
void BuildTutorial(GameObject& root, UISongMaker& screen) {
  GameObject& overlay = ProductionParts::TutorialOverlay(root);
  screen.tutorial.Reset(&overlay);
  const char* texts[4] = {
      "All four musicians are hired. Now let's produce the song!",
      "Drag each musician onto their own lane of the timeline. On the right lane they join the song.",
      "When all four are in place, the song plays in full. Press Publish to release it!",
      "Every published song earns money and fans, every second.",
  };
  for (const char* text : texts) ProductionParts::Bubble(overlay, screen.talk, text, {0, -380});
  overlay.SetActive(false);
}

}  // namespace

// Builds the screen and returns it switched off. The component sits on the root, while header,
// seats, timeline and controls hang on the panel. The pop-up and the tutorial are children of the
// root, added after the panel, so they lie over all of it.
GameObject* BuildSongMaker(engine::Scene& scene, engine::Transform* parent) {
  GameObject& root = ScreenTemplates::NewScreen(scene, parent, "SongMaker");
  Theme::Backdrop(root);
  ui::Image* face = Theme::Panel(root, "Panel", {0, -20}, {690, 1180}, "Song Maker");
  GameObject& p = face->gameObject();
  auto* screen = root.AddComponent<UISongMaker>();
  screen->close[0].Reset(Theme::CloseButton(p, "Close", {287, 540}));

  ui::Image* fans = ProductionParts::Pill(p, "FansTotal", "", {0, 468}, {300, 60}, Theme::fans);
  // `Pill` returns its image, so the label has to be fetched by its child name "Text".
  screen->fansTotal.Reset(fans->gameObject().Find("Text")->GetComponent<ui::Text>());
  screen->albumIcon.Reset(Artwork::Album(p, "Album", {-235, 345}, 140));
  // The title appears twice: index 0 is this header, index 1 the line in the published pop-up.
  screen->title[0].Reset(Theme::Caption(p, "Title", "", Theme::fontHeading - 6, {70, 372}, {440, 56}, Theme::textDark,
                                        true, ui::TextAnchor::MiddleLeft));
  screen->fansIncrement.Reset(Theme::Caption(p, "FansIncrement", "", Theme::fontBody - 2, {70, 318}, {440, 44},
                                             Theme::fans, true, ui::TextAnchor::MiddleLeft));
  BuildMusicians(p, *screen);
  // Keeps the object and not its text, since the hint's wording is fixed and it is only shown or
  // hidden as a whole.
  screen->unlockDrag.Reset(&Theme::Caption(p, "UnlockDrag", "Drag each musician onto their lane", Theme::fontSmall,
                                           {0, 70}, {600, 40}, Theme::accent, true)->gameObject());

  ProductionTimeline* timeline = TimelineTemplate::Build(p, {0, -240});
  screen->timeline.Reset(timeline);
  // A tint over the four slots, a child of the timeline so that it moves with it. In the 560-high
  // layout the lanes span 270 down to -78, and this reaches from 277 to -93. Its raycast is off so
  // that cards and slots under it still get the pointer.
  ui::Image* all = ui::CreateImage(timeline->gameObject(), "AllPlace", Theme::accentSoft.WithAlpha(0.35f), {105, 92},
                                   {450, 370}, Theme::radiusSmall);
  all->raycastTarget = false;
  all->gameObject().SetActive(false);
  screen->allPlace.Reset(&all->gameObject());
  BuildControls(p, *screen);
  // Reaches from 20 down to -620, past the controls at -548, so it is created after
  // `BuildControls` in order to lie over the buttons too.
  GameObject& cover = ProductionParts::Cover(p, "Locked", "Hire all four musicians to begin production", {0, -300},
                                             {670, 640}, Theme::radiusPanel * 0.6f);
  screen->locked[0].Reset(&cover);

  ProductionParts::PublishedPopUp popUp = ProductionParts::PopUp(root);
  screen->popUp.Reset(popUp.root);
  screen->title[1].Reset(popUp.title);
  screen->moneyIncrement.Reset(popUp.moneyIncrement);
  screen->cont.Reset(popUp.cont);
  screen->popUpFans.Reset(popUp.fansIncrement);
  BuildTutorial(root, *screen);
  // The callback holds a plain pointer to the component, which lives on the same root as the
  // animator. The animator is read back from the root on the next line, so that line has to stay
  // after this call.
  ScreenTemplates::AddDialogAnimator(root, nullptr, [screen] { screen->DisableUI(); });
  screen->anim.Reset(root.GetComponent<ui::Animator>());
  root.SetActive(false);
  return &root;
}

}  // namespace ProductionTemplates
