// The song-lab tab's content: the pages sliding over one shared timeline, the controls row with
// publish, the hire pop-up, the published pop-up and the tutorial bubbles above the panel.
#include "engine/text/IconSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "production/Artwork.h"
#include "production/ProductionParts.h"
#include "production/ProductionTemplates.h"
#include "production/TimelineTemplate.h"
#include "production/UISongLab.h"
#include "style/Theme.h"

namespace ProductionTemplates {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

namespace {

// The tab's whole area. Each page and its locked cover take this same size, so the cover blots out
// header and timeline together.
constexpr Vec2 kContent{660, 680};
// Height of the shared timeline's centre. The covers that belong to a page use it too, and they
// line up with the timeline only because pages, "Pages" rect and timeline are all placed from the
// centre of the same content.
constexpr float kTimelineY = -35;

// Plain pointers into the one pop-up that all pages of the tab share. It owns nothing: the objects
// live in the scene, and copies of this struct, such as the one kept in `buildPage`, point at the
// same widgets.
struct HirePopUp {
  GameObject* root = nullptr;
  ui::Animator* anim = nullptr;
  ui::Text *title = nullptr, *name = nullptr, *price = nullptr;
  ui::Image* portrait = nullptr;
  ui::Button *hire = nullptr, *close = nullptr;
};

// Builds the pop-up once, with empty title, name and price for a page to fill in, and leaves it
// inactive.
HirePopUp BuildHirePopUp(GameObject& content) {
  HirePopUp h;
  ui::RectTransform* root = ui::CreateRect(content, "HirePopUp");
  root->Stretch();
  // The pop-up carries its own canvas with its own sorting order, so its place in front does not
  // depend on where it stands among the content's children.
  auto* lift = root->gameObject().AddComponent<ui::Canvas>();
  lift->overrideSorting = true;
  lift->sortingOrder = 3;
  h.root = &root->gameObject();
  Theme::Backdrop(*h.root);
  ui::Image* face = Theme::Panel(*h.root, "Panel", {0, 0}, {520, 560}, "Hire");
  GameObject& f = face->gameObject();
  h.close = Theme::CloseButton(f, "Close", {222, 250});
  h.title = Theme::Caption(f, "Title", "", Theme::fontBody - 4, {0, 150}, {460, 44}, Theme::textMuted, true);
  h.portrait = Artwork::Portrait(f, "Portrait", {0, 40}, 150);
  h.name = Theme::Caption(f, "Name", "", Theme::fontBody, {0, -70}, {460, 48}, Theme::textDark, true);
  h.price = Theme::Caption(f, "Price", "", Theme::fontHeading - 4, {0, -128}, {400, 56}, Theme::moneyDark, true);
  h.hire = Theme::PrimaryButton(f, "Hire", "Hire", {0, -210}, {280, 84});
  // The animator sits on the root while both clips address the child by the name "Panel", so
  // renaming that panel would cut the clips off from it. The backdrop is not scaled.
  auto* anim = h.root->AddComponent<ui::Animator>();
  ui::AnimationClip open("HiringOpen");
  open.Scale("Panel").Key(0, 0.7f).Key(0.3f, 1.0f, engine::Ease::OutBack);
  ui::AnimationClip close("HiringClose");
  // The panel has shrunk to nothing at 0.3, and the last key holds it there until 0.583, so the
  // clip runs on for 0.283 after the panel is gone from sight.
  close.Scale("Panel").Key(0, 1.0f).Key(0.3f, 0.0f, engine::Ease::InBack).Key(0.583f, 0.0f);
  anim->AddState(std::move(open));
  anim->AddState(std::move(close));
  h.anim = anim;
  h.root->SetActive(false);
  return h;
}

// Place and size are those of the Download button in `BuildPage`, so the four states of a song
// share one spot in the header and switching the active object looks like one changing label.
GameObject* StatusPill(GameObject& page, const std::string& name, const std::string& text, engine::Color color) {
  return &ProductionParts::Pill(page, name, text, {255, 282}, {136, 48}, color)->gameObject();
}

// Runs later, through `buildPage`, and needs the tab's `bannerPanel` and `timeline` set by then.
// `position` counts from 0 and the object's name from 1, so position 0 makes "Page1". Pages are
// appended to `songCreator` in call order, so index and position agree only when positions are
// built upwards from 0.
void BuildPage(UISongLab& tab, int32_t position, const HirePopUp& hire) {
  ui::RectTransform* root = ui::CreateRect(tab.bannerPanel->gameObject(), "Page" + std::to_string(position + 1), {}, kContent);
  GameObject& p = root->gameObject();
  auto* page = p.AddComponent<SongCreator>();
  page->rect.Reset(root);
  page->albumIcon.Reset(Artwork::Album(p, "Album", {-280, 282}, 90));
  page->title.Reset(Theme::Caption(p, "Title", "", Theme::fontBody, {-30, 302}, {380, 42}, Theme::textDark, true,
                                   ui::TextAnchor::MiddleLeft));
  page->rewardMoney.Reset(Theme::Caption(p, "RewardMoney", "", Theme::fontSmall, {-125, 262}, {190, 34},
                                         Theme::moneyDark, true, ui::TextAnchor::MiddleLeft));
  page->rewardFans.Reset(Theme::Caption(p, "RewardFans", "", Theme::fontSmall, {60, 262}, {180, 34}, Theme::fans, true,
                                        ui::TextAnchor::MiddleLeft));
  ui::Button* download = Theme::ColoredButton(p, "Download", "Download", {255, 282}, {136, 48}, Theme::accent,
                                              engine::icon::kArrowDown);
  page->download.Reset(download);
  // The index in `songStatus` is the state: 0 to download, 1 downloading, 2 ready, 3 published.
  // Keep the order when adding to it.
  page->songStatus[0].Reset(&download->gameObject());
  GameObject* busy = StatusPill(p, "Downloading", "0%", Theme::secondary);
  // Relies on `Pill` naming its caption "Text"; the result is used directly to show the
  // percentage.
  page->downloadText.Reset(busy->Find("Text")->GetComponent<ui::Text>());
  page->songStatus[1].Reset(busy);
  page->songStatus[2].Reset(StatusPill(p, "Ready", "Ready", Theme::primary));
  page->songStatus[3].Reset(StatusPill(p, "Published", "Published", Theme::money));
  page->descriptionTimeline.Reset(Theme::Caption(p, "Description", "", Theme::fontSmall, {0, 218}, {620, 36},
                                                 Theme::textMuted, true));
  // The row layout is 480 high, so the covers reach from 205 down to -275 around `kTimelineY`.
  // That ends just above the controls row, whose tallest button starts at -277.
  const float h = TimelineTemplate::Height(TimelineTemplate::Homes::Row);
  GameObject& waiting = ProductionParts::Cover(p, "UnlockPrevious", "Download song to begin creating", {0, kTimelineY},
                                               {TimelineTemplate::kWidth, h}, Theme::radiusPanel * 0.6f);
  page->unlockPrevious.emplace_back(&waiting);
  // An empty rect stands for the unpublished state: it draws nothing, but gives index 0 an object
  // to switch just as index 1 has the star panel.
  page->published[0].Reset(&ui::CreateRect(p, "NotPublished", {0, kTimelineY}, {10, 10})->gameObject());
  ui::Image* stamp = ui::CreateImage(p, "PublishedMark", Theme::panel.WithAlpha(0.9f), {0, kTimelineY},
                                     {TimelineTemplate::kWidth, h}, Theme::radiusPanel * 0.6f);
  Theme::Icon(stamp->gameObject(), "Star", engine::icon::kStar, {0, 40}, 110, Theme::money)->raycastTarget = false;
  Theme::Caption(stamp->gameObject(), "Text", "Published! It earns for you every second", Theme::fontBody, {0, -60},
                 {600, 50}, Theme::textDark, true);
  page->published[1].Reset(&stamp->gameObject());
  GameObject& cover = ProductionParts::Cover(p, "Locked", SongCreator::kLockedPage, {0, -10}, kContent, Theme::radiusPanel);
  page->locked.Reset(&cover);

  // Every page gets the same pop-up widgets, so their texts, portrait and button belong to
  // whichever page filled them last.
  page->hireGO.Reset(hire.root);
  page->hireAnim.Reset(hire.anim);
  page->hireTitle.Reset(hire.title);
  page->hireName.Reset(hire.name);
  page->hirePrice.Reset(hire.price);
  page->hireImg.Reset(hire.portrait);
  page->hire.Reset(hire.hire);
  // `hiredPeoplesLocked` follows the hiring order, `songDrag` the job's index, hence the detour
  // through `Index`. If `kHireOrder[0]` were the guitar, entry 0 would take `songDrag[1]`. The
  // covers are the shared timeline's, so all pages switch the same four objects.
  for (size_t k = 0; k < kJobs; ++k) {
    const Job job = SongCreator::kHireOrder[k];
    page->hiredPeoplesLocked[k] = tab.timeline->songDrag[static_cast<size_t>(Index(job))]->locked;
  }
  tab.songCreator.emplace_back(page);
}

// One row of buttons at the foot of the content, shared by all pages. Prev and Next end at 326 on
// either side, inside the half width of 330.
void BuildControls(GameObject& content, UISongLab& tab) {
  const float y = -310;
  tab.prev.Reset(Theme::SecondaryButton(content, "Prev", "", {-298, y}, {56, 64}, engine::icon::kArrowLeft));
  tab.playButton.Reset(Theme::SecondaryButton(content, "Play", "", {-222, y}, {70, 64}, engine::icon::kPlay));
  tab.pauseButton.Reset(Theme::SecondaryButton(content, "Pause", "", {-146, y}, {70, 64}, engine::icon::kPause));
  tab.stopButton.Reset(Theme::SecondaryButton(content, "Stop", "", {-70, y}, {70, 64}, engine::icon::kStop));
  tab.publish.Reset(Theme::PrimaryButton(content, "Publish", "Publish", {115, y}, {240, 66}, engine::icon::kStar));
  // Publish starts closed twice over: the button does not react and the cover below lies on it.
  // Opening it takes both, `interactable` and hiding `locked`.
  tab.publish->interactable = false;
  ui::Image* lock = ui::CreateImage(tab.publish->gameObject(), "Locked", Theme::disabled.WithAlpha(0.85f), {}, {240, 66}, 28);
  // The cover only shows the state; with its raycast off, a press is left to the button under it.
  lock->raycastTarget = false;
  // Over the button's star, so the word stays readable under the cover.
  Theme::Icon(lock->gameObject(), "Lock", engine::icon::kLock, {-76, 0}, 40, Theme::textLight)->raycastTarget = false;
  tab.locked.Reset(&lock->gameObject());
  tab.next.Reset(Theme::SecondaryButton(content, "Next", "", {298, y}, {56, 64}, engine::icon::kArrowRight));
}

// Makes one bubble per text and hands `tab.talk` to each. The overlay is switched off only when
// all are built and laid out.
void BuildTutorial(GameObject& content, UISongLab& tab) {
  ui::RectTransform* overlay = ui::CreateRect(content, "Tutorial");
  overlay->Stretch();
  tab.tutorialOverlay.Reset(&overlay->gameObject());
  // The order counts: the loop decides by index which bubbles offer a next button. It is true for
  // 0, 4 and 5, and false for 1 to 3, whose texts ask the player to hire, drag or publish.
  const char* texts[6] = {
      "This is the Song Lab! Here you produce songs, one page per song.",
      "Tap Hire on each of the four musicians below to bring them in.",
      "Now drag each musician onto their own lane of the timeline.",
      "The song plays in full. Press Publish to release it!",
      "Your song is out! It earns money and fans every second.",
      "Come back as you level up: every song adds to your income.",
  };
  for (int k = 0; k < 6; ++k) {
    // Over the page's header, so the cards, the lanes and publish stay free for the player.
    GameObject& bubble = ProductionParts::Bubble(overlay->gameObject(), tab.talk, texts[k], {0, 250}, k == 0 || k >= 4);
    bubble.GetComponent<ui::RectTransform>()->sizeDelta = {650, 180};
    // The skip button is given the bubble's full size, so the two sizes have to change together.
    if (GameObject* skip = bubble.Find("Skip")) skip->GetComponent<ui::RectTransform>()->sizeDelta = {650, 180};
    if (GameObject* next = bubble.Find("Next")) next->GetComponent<ui::RectTransform>()->anchoredPosition = {225, -50};
    if (GameObject* text = bubble.Find("Text")) {
      auto* rt = text->GetComponent<ui::RectTransform>();
      rt->anchoredPosition = {40, 12};
      rt->sizeDelta = {530, 140};
    }
    if (GameObject* avatar = bubble.Find("Avatar")) avatar->GetComponent<ui::RectTransform>()->anchoredPosition = {-268, 20};
  }
  overlay->gameObject().SetActive(false);
  // Pointers at the cards' hire buttons and at the lanes.
  const Vec2 at[2] = {{-243, -150}, {105, 150}};
  // Placed in content units: the first card's home is at -243, -207 once `kTimelineY` is added, so
  // the first arrow points down at its top edge. The second sits on the top lane's slot, at 105,
  // 153. They hang on the content and not on the overlay, so they can be shown without it.
  for (const Vec2& p : at) {
    ui::Image* hand = Theme::Icon(content, "Hand" + std::to_string(tab.hands.size()), engine::icon::kArrowDown, p, 56,
                                  Theme::accent);
    hand->raycastTarget = false;
    hand->gameObject().SetActive(false);
    tab.hands.emplace_back(&hand->gameObject());
  }
  tab.hand = tab.hands[0];
}

}  // namespace

// Expects content that has no `UISongLab` yet. The timeline comes first, then the pages' rect over
// it, then controls, pop-ups and tutorial, so later parts lie above earlier ones. No song page is
// made here: the tab asks for them through `buildPage`.
UISongLab* BuildSongLab(GameObject& content) {
  auto* tab = content.AddComponent<UISongLab>();
  // Clips the pages as they slide past the edges of the content.
  content.AddComponent<ui::RectMask>();
  ProductionTimeline* timeline = TimelineTemplate::Build(content, {0, kTimelineY}, TimelineTemplate::Homes::Row);
  tab->timeline.Reset(timeline);
  tab->bannerPanel.Reset(ui::CreateRect(content, "Pages", {}, kContent));
  BuildControls(content, *tab);
  HirePopUp hire = BuildHirePopUp(content);
  tab->hiringAnim.Reset(hire.anim);
  tab->closeHiring.Reset(hire.close);
  // `hire` is captured by value because the callback outlives this function. The copy holds
  // pointers only, so each later page is wired to the pop-up built above.
  tab->buildPage = [hire](UISongLab& lab, int32_t position) { BuildPage(lab, position, hire); };
  ProductionParts::PublishedPopUp popUp = ProductionParts::PopUp(content);
  tab->popUp.Reset(popUp.root);
  tab->title.Reset(popUp.title);
  tab->moneyIncrement.Reset(popUp.moneyIncrement);
  tab->fansIncrement.Reset(popUp.fansIncrement);
  tab->cont.Reset(popUp.cont);
  BuildTutorial(content, *tab);
  return tab;
}

}  // namespace ProductionTemplates
