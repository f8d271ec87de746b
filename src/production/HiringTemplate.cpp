// The hiring screen: a panel with the money line, the banner strip with its paging arrows, the
// four musicians of the page and the two-step tutorial over a dimming.
#include "engine/text/IconSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "production/Artwork.h"
#include "production/ProductionParts.h"
#include "production/ProductionTemplates.h"
#include "production/UIHiring.h"
#include "screens/ScreenTemplates.h"
#include "style/Theme.h"

namespace ProductionTemplates {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

namespace {

// Leaves a margin of 10 on each side inside the 580 by 320 strip that clips the banners.
constexpr Vec2 kBannerSize{560, 300};
// Tied to the grid offsets in BuildPage: centres at 152 either side leave 304 - 290 = 14 between
// columns, and 132 up and down leave 264 - 250 = 14 between rows.
constexpr Vec2 kButtonSize{290, 250};

// Builds one song's banner and hands its parts to the SongBanner component, which holds references
// to them. The position counts from 0 while names and song ids count from 1, so position 0 gives
// "Banner1" with the cover of song 1. Title and status are left empty here.
SongBanner* Banner(GameObject& parent, int32_t position) {
  ui::Image* face = ui::CreateImage(parent, "Banner" + std::to_string(position + 1), Theme::panelInset, {},
                                    kBannerSize, Theme::radiusPanel * 0.7f);
  GameObject& b = face->gameObject();
  auto* banner = b.AddComponent<SongBanner>();
  banner->rect.Reset(&face->rectTransform());
  banner->album.Reset(Artwork::Album(b, "Album", {-192, 40}, 140));
  Artwork::SetAlbum(*banner->album, position + 1);
  banner->title.Reset(Theme::Caption(b, "Title", "", Theme::fontBody, {70, 105}, {380, 50}, Theme::textDark, true));
  ui::Image* status = ProductionParts::Pill(b, "Status", "", {70, 48}, {300, 46}, Theme::secondary);
  banner->songStatus.Reset(status);
  // Relies on Pill naming its caption "Text"; the result is used without a check, so the two must
  // change together.
  banner->statusText.Reset(status->gameObject().Find("Text")->GetComponent<ui::Text>());
  banner->statusSpr = {UiLook{{}, Theme::secondary}, UiLook{{}, Theme::primary}, UiLook{{}, Theme::money}};

  ui::Button* download = Theme::ColoredButton(b, "Download", "", {70, -28}, {380, 72}, Theme::accent);
  banner->downloadGO.Reset(download);
  GameObject& d = download->gameObject();
  // The download button has two faces of equal size in the same place, this one and "Progress"
  // below. Only one is meant to show, so the busy face is switched off once it is built.
  ui::RectTransform* idle = ui::CreateRect(d, "Idle", {}, {380, 72});
  Theme::Icon(idle->gameObject(), "Icon", engine::icon::kArrowDown, {-150, 0}, 44, Theme::textLight)->raycastTarget = false;
  banner->downloadLabel.Reset(Theme::Caption(idle->gameObject(), "Text", SongBanner::kDownload, Theme::fontSmall, {24, 0},
                                             {300, 50}, Theme::textLight, true));
  ui::RectTransform* busy = ui::CreateRect(d, "Progress", {}, {380, 72});
  ui::Slider* bar = ui::CreateSlider(busy->gameObject(), "Bar", {-40, 0}, {270, 26}, false);
  // The slider only displays progress; the player must not be able to drag it.
  bar->interactable = false;
  // A range up to 100 lets the bar run on the same scale as the percent caption beside it.
  bar->SetMaxValue(100);
  if (GameObject* fill = bar->gameObject().Find("Fill Area/Fill"))
    fill->GetComponent<ui::Image>()->color = Theme::money;
  banner->progress.Reset(bar);
  banner->percent.Reset(Theme::Caption(busy->gameObject(), "Percent", "0%", Theme::fontSmall, {140, 0}, {90, 44},
                                       Theme::textLight, true));
  busy->gameObject().SetActive(false);
  // Shown only for a song that still has to come from the stem server.
  download->gameObject().SetActive(false);
  // The order matters to whoever indexes this list: entry 0 is the idle face, entry 1 the busy
  // one.
  banner->downloading = {engine::Ref<GameObject>(&idle->gameObject()), engine::Ref<GameObject>(&busy->gameObject())};

  banner->moveToSongLab.Reset(Theme::PrimaryButton(b, "GoTo", "Produce song", {70, -108}, {380, 66}, engine::icon::kNote));
  // Producing starts out disabled, so a fresh banner cannot lead on to the song before something
  // enables it.
  banner->moveToSongLab->interactable = false;
  banner->locked.Reset(&ProductionParts::Cover(b, "Locked", "Complete previous songs to unlock", {}, kBannerSize,
                                               Theme::radiusPanel * 0.7f));
  // Makes the cover follow the banner's own rectangle instead of the fixed size it was created
  // with.
  banner->locked->GetComponent<ui::RectTransform>()->Stretch();

  auto* anim = b.AddComponent<ui::Animator>();
  ui::AnimationClip away("SongBannerClose");
  // Shrinks to 0.92 by time 0.2; the second key with the same value only lengthens the clip,
  // holding the banner small until 0.5.
  away.Scale("").Key(0, 1.0f).Key(0.2f, 0.92f).Key(0.5f, 0.92f);
  anim->AddState(std::move(away));
  banner->anim.Reset(anim);
  return banner;
}

// Builds one musician's card for a job. Name, job and price captions start empty and are reached
// through the SongButton references. The hired mark and the purchase caption start hidden, while
// the buy button and both covers start shown.
SongButton* Musician(GameObject& parent, Job job, Vec2 position) {
  ui::Image* face = ui::CreateImage(parent, RoleName(job), Theme::panelInset, position, kButtonSize, Theme::radiusSmall * 1.5f);
  GameObject& m = face->gameObject();
  auto* button = m.AddComponent<SongButton>();
  button->icon.Reset(Artwork::Portrait(m, "Portrait", {0, 62}, 104));
  button->title.Reset(Theme::Caption(m, "Name", "", Theme::fontSmall + 2, {0, -10}, {260, 40}, Theme::textDark, true));
  button->job.Reset(Theme::Caption(m, "Job", "", Theme::fontSmall - 4, {0, -42}, {260, 32}, Theme::textMuted));
  ui::Button* buy = Theme::ColoredButton(m, "Buy", "", {0, -90}, {230, 58}, Theme::money);
  button->buy.Reset(buy);
  button->priceText.Reset(Theme::Caption(buy->gameObject(), "Text", "", Theme::fontSmall + 2, {}, {210, 48},
                                         Theme::textLight, true));
  // Shares the buy button's place and size, so it can stand in for the button without shifting the
  // card's layout.
  ui::Image* hiredMark = ProductionParts::Pill(m, "Hired", "Hired", {0, -90}, {230, 58}, Theme::primary);
  hiredMark->gameObject().SetActive(false);
  button->hiredMark.Reset(&hiredMark->gameObject());
  // As a child of the buy button it disappears together with it. It takes no touches, so a tap on
  // the greyed price still reaches the button.
  ui::Image* notReady = ui::CreateImage(buy->gameObject(), "NotReady", Theme::disabled.WithAlpha(0.75f), {}, {230, 58}, 29);
  notReady->raycastTarget = false;
  button->notReady.Reset(&notReady->gameObject());
  button->buyVfx.Reset(Theme::Caption(m, "BuyVfx", "", Theme::fontBody, {0, 40}, {260, 48}, Theme::moneyDark, true));
  button->buyVfx->gameObject().SetActive(false);
  // With an empty line Cover adds no caption and centres the lock.
  button->locked.Reset(&ProductionParts::Cover(m, "Locked", "", {}, kButtonSize, Theme::radiusSmall * 1.5f));
  // The musician shows through: the player sees who waits behind the download.
  button->locked->GetComponent<ui::Image>()->color = Theme::disabled.WithAlpha(0.82f);
  button->locked->GetComponent<ui::RectTransform>()->Stretch();
  return button;
}

// Appends one page: a banner, a container and one card in each job's list. The lists are matched
// by index, so pages must be built in order, position 0 first, and each only once. bannerPanel and
// panel must be set before the call, as the new objects are parented to them.
void BuildPage(UIHiring& screen, int32_t position) {
  SongBanner* banner = Banner(screen.bannerPanel->gameObject(), position);
  screen.songBanner.emplace_back(banner);
  ui::RectTransform* container = ui::CreateRect(screen.panel->gameObject(), "Container" + std::to_string(position + 1),
                                                {}, {620, 530});
  screen.containers.emplace_back(&container->gameObject());
  // Vocalist, guitarist, pianist, drummer, two by two.
  for (Job job : kAllJobs) {
    const int i = Index(job);
    // An even index goes left and an odd one right, with 0 and 1 in the upper row. Index 2, for
    // example, lands at (-152, -132), the lower left.
    const Vec2 at{i % 2 == 0 ? -152.0f : 152.0f, i < 2 ? 132.0f : -132.0f};
    // The job comes first and the page second: buttons[2][0] is the card of job index 2 on the
    // first page.
    screen.buttons[static_cast<size_t>(i)].emplace_back(Musician(container->gameObject(), job, at));
  }
}

// Fills the overlay with two bubbles. Bubble numbers its panels by the count already in talk, so
// the calls must stay in this order for the welcome to be panel 0 and the hiring advice panel 1.
void BuildTutorial(GameObject& root, UIHiring& screen) {
  GameObject& overlay = ProductionParts::TutorialOverlay(root);
  screen.tutorial.Reset(&overlay);
  ProductionParts::Bubble(overlay, screen.talk,
                          "Welcome to hiring! Every song needs four musicians: a vocalist, a guitarist, a pianist "
                          "and a drummer.",
                          {0, -420});
  // This text gets no bubble of its own; it is kept on the screen as a separate string.
  screen.monologStr = "Each song has a banner. Songs after the first are downloaded from it before their musicians "
                      "can be hired.";
  ProductionParts::Bubble(overlay, screen.talk,
                          "Tap a musician's price to hire them. With all four hired, produce the song!", {0, 470});
  // Leaves only the first bubble out when the overlay is opened.
  screen.talk.ShowPanel(1, false);
  // TutorialOverlay returns the overlay without hiding it, so that is done here, after the bubbles
  // are in place.
  overlay.SetActive(false);
}

}  // namespace

// Builds the screen's fixed frame and returns it inactive, so the caller has to activate it. No
// song page is made here: the screen receives BuildPage as a callback and can add pages when it
// needs them. Both close buttons, the corner one and "Back", go into the same array.
GameObject* BuildHiring(engine::Scene& scene, engine::Transform* parent) {
  GameObject& root = ScreenTemplates::NewScreen(scene, parent, "Hiring");
  Theme::Backdrop(root);
  ui::Image* face = Theme::Panel(root, "Panel", {0, -20}, {680, 1150}, "Hire Musicians");
  GameObject& p = face->gameObject();
  auto* screen = root.AddComponent<UIHiring>();

  ui::Image* wallet = ProductionParts::Pill(p, "Money", "", {0, 440}, {300, 60}, Theme::moneyDark);
  screen->money.Reset(wallet->gameObject().Find("Text")->GetComponent<ui::Text>());
  screen->close[0].Reset(Theme::CloseButton(p, "Close", {282, 530}));

  ui::RectTransform* strip = ui::CreateRect(p, "Banners", {0, 230}, {580, 320});
  // Clips the banners to the strip, so one that lies outside its bounds does not draw over the
  // rest of the panel.
  strip->gameObject().AddComponent<ui::RectMask>();
  screen->bannerPanel.Reset(strip);
  screen->prev.Reset(Theme::SecondaryButton(p, "Prev", "", {-308, 230}, {56, 120}, engine::icon::kArrowLeft));
  screen->next.Reset(Theme::SecondaryButton(p, "Next", "", {308, 230}, {56, 120}, engine::icon::kArrowRight));
  screen->panel.Reset(ui::CreateRect(p, "Musicians", {0, -225}, {620, 530}));
  screen->close[1].Reset(Theme::SecondaryButton(p, "Back", "Back", {0, -515}, {260, 80}));
  // Set after bannerPanel and panel, which the callback dereferences.
  screen->buildPage = BuildPage;

  BuildTutorial(root, *screen);
  // The callback keeps a plain pointer to the screen, which is a component of the same root that
  // the dialog animator is added to.
  ScreenTemplates::AddDialogAnimator(root, nullptr, [screen] { screen->DisableUI(); });
  // Must follow AddDialogAnimator, since it looks up the animator on the root.
  screen->anim.Reset(root.GetComponent<ui::Animator>());
  root.SetActive(false);
  return &root;
}

}  // namespace ProductionTemplates
