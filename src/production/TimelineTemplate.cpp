/*
 * Builds the timeline that the song maker and the song lab both use: four lanes with a slot each,
 * and four musician cards at their homes below. Slots and cards are the same component, told apart
 * by its `timeline` flag, and both report to the `ProductionTimeline` on the root. They are
 * matched by job index: `songDrop[i]` and `songDrag[i]` belong to one musician. After building,
 * `ShowMusician` fills a card for the current song.
 */
#include "production/TimelineTemplate.h"

#include <array>

#include "engine/text/IconSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "production/Artwork.h"
#include "style/Theme.h"

namespace TimelineTemplate {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

namespace {

// Read by job index, as are the icons. The names also become the object names of lanes and cards.
constexpr std::array<const char*, kJobs> kLaneNames{"Vocal", "Guitar", "Piano", "Drums"};
constexpr std::array<int, kJobs> kLaneIcons{engine::icon::kMicrophone, engine::icon::kNote, engine::icon::kNote,
                                             engine::icon::kStar};
// Lanes are 84 high, so this step leaves a gap of 4 between them.
constexpr float kLaneStep = 88;
constexpr float kSlotX = 105;
constexpr Vec2 kCardSize{316, 74};
// Narrow enough for four in a row: homes are 162 apart, which leaves 10 between cards.
constexpr Vec2 kSmallCardSize{152, 74};

// A home card of the narrow row (Homes::Row): its name has some 60 units, so it names the
// musician alone and may shrink further.
bool NarrowCard(Vec2 homeSize) { return homeSize.x < kCardSize.x; }

// The lanes from the top, then the cards' homes below them.
float LaneTop(Homes homes) { return Height(homes) * 0.5f - 52; }
// In the row layout the top lane is at 240 - 52 = 188, so the homes lie at 188 - 352 - 8 = -172,
// with x from -243 to 243. In the other layout the top lane is at 228 and the homes form two
// columns: card 3 lands at 166, -222.
Vec2 Home(Homes homes, int i) {
  const float below = LaneTop(homes) - kLaneStep * 4 - 8;
  if (homes == Homes::Row) return {-243.0f + 162.0f * static_cast<float>(i), below};
  return {i % 2 == 0 ? -166.0f : 166.0f, below - 90.0f * static_cast<float>(i / 2)};
}

// For parts that are only looked at: with the raycast off they do not catch the pointer meant for
// a card or slot.
ui::Image* Plain(GameObject& parent, const std::string& name, engine::Color color, Vec2 position, Vec2 size,
                 float radius) {
  ui::Image* image = ui::CreateImage(parent, name, color, position, size, radius);
  image->raycastTarget = false;
  return image;
}

// A waveform: a band with bars of varying height (the band's colour marks a placed card).
ui::Image* Wave(GameObject& parent, int seed) {
  ui::Image* band = Plain(parent, "Wave", Theme::panelEdge, {}, {100, 30}, 8);
  band->rectTransform().SetAnchors({0, 0}, {1, 0});
  band->rectTransform().pivot = {0.5f, 0};
  // The offsets replace the size given above: a band 28 high, held to the card's bottom edge and
  // stretching with its width.
  band->rectTransform().SetOffsets({78, 8}, {-10, 36});
  for (int i = 0; i < 24; ++i) {
    // Heights run from 6 to 26 in steps of 2, so the bars fit in the band. They depend on the seed
    // alone: with seed 1, bar 2 gives 19 % 11 = 8 and a height of 22, the same on every build.
    const float h = 6.0f + static_cast<float>((i * 7 + seed * 5) % 11) * 2.0f;
    ui::Image* bar = Plain(band->gameObject(), "Bar" + std::to_string(i), Theme::textMuted.WithAlpha(0.55f), {}, {4, h}, 2);
    // Anchored by share of the width, so the 24 bars spread out when the card changes size.
    bar->rectTransform().SetAnchor({(static_cast<float>(i) + 0.5f) / 24.0f, 0.5f});
  }
  return band;
}

// Portrait, name, wave and cover are tied to the card's edges instead of fixed points, so they
// follow when its size changes. `home` and `size` are kept on the card as well.
SongDragDrop* Card(GameObject& parent, ProductionTimeline& owner, Job job, Vec2 home, Vec2 size) {
  ui::Image* face = ui::CreateImage(parent, kLaneNames[Index(job)], Theme::panel, home, size, Theme::radiusSmall);
  GameObject& c = face->gameObject();
  auto* group = c.AddComponent<ui::CanvasGroup>();
  ui::Image* icon = Artwork::Portrait(c, "Icon", {}, 58);
  icon->rectTransform().SetAnchor({0, 0.5f});
  icon->rectTransform().anchoredPosition = {40, 0};
  ui::Text* name = Theme::Caption(c, "Name", "", Theme::fontSmall - 4, {}, {200, 28}, Theme::textDark, true,
                                  ui::TextAnchor::MiddleLeft);
  name->rectTransform().SetAnchors({0, 1}, {1, 1});
  name->rectTransform().pivot = {0.5f, 1};
  name->rectTransform().SetOffsets({80, -32}, {-10, -4});
  if (NarrowCard(size)) name->minSize = 10;  // rather than run out over the next card
  ui::Image* wave = Wave(c, Index(job));

  ui::Image* cover = ui::CreateImage(c, "Locked", Theme::disabled.WithAlpha(0.92f), {}, size, Theme::radiusSmall);
  cover->rectTransform().Stretch();
  ui::Image* lock = Theme::Icon(cover->gameObject(), "Lock", engine::icon::kLock, {}, 36, Theme::textLight);
  lock->raycastTarget = false;
  lock->rectTransform().SetAnchor({0, 0.5f});
  lock->rectTransform().anchoredPosition = {28, 0};
  ui::Button* gotoHire = Theme::SecondaryButton(cover->gameObject(), "GoToHire", "Hire", {}, {100, 56});
  auto* hireRect = gotoHire->gameObject().GetComponent<ui::RectTransform>();
  hireRect->SetAnchors({0, 0}, {1, 1});
  // Starts 54 from the left, clear of the lock, whose right edge is at 46.
  hireRect->SetOffsets({54, 9}, {-8, -9});

  auto* card = c.AddComponent<SongDragDrop>();
  card->rect.Reset(&face->rectTransform());
  card->canvasGroup.Reset(group);
  card->icon.Reset(&icon->gameObject());
  card->locked.Reset(&cover->gameObject());
  card->gotoHire.Reset(gotoHire);
  card->wave.Reset(wave);
  card->job = job;
  card->owner.Reset(&owner);
  card->pos = home;
  // `ShowMusician` tells a narrow card by this value, so it must stay the home size whatever size
  // the card has at the moment.
  card->startSize = size;
  return card;
}

}  // namespace

// Also used by the song lab to size its page covers, so they follow a change made here.
float Height(Homes homes) { return homes == Homes::Row ? 480.0f : 560.0f; }

ProductionTimeline* Build(GameObject& parent, Vec2 position, Homes homes) {
  const float height = Height(homes);
  ui::Image* root = Plain(parent, "Timeline", Theme::panelInset, position, {kWidth, height}, Theme::radiusPanel * 0.6f);
  GameObject& r = root->gameObject();
  auto* timeline = r.AddComponent<ProductionTimeline>();
  // Set before the lanes are built, because each slot takes its first colour from `dimmerColor`.
  // The first wave colour is the one `Wave` gives a new band.
  timeline->dimmerColor = {Theme::primary.WithAlpha(0.55f), Theme::decline.WithAlpha(0.6f), Theme::panel};
  timeline->waveColor = {Theme::panelEdge, Theme::accentSoft};

  ui::RectTransform* lanes = ui::CreateRect(r, "Lanes", {}, {kWidth, height});
  // `kAllJobs` has to run in index order, since the slots are appended here and read back by index
  // when the cards are made.
  for (Job job : kAllJobs) {
    const int i = Index(job);
    const float y = LaneTop(homes) - kLaneStep * static_cast<float>(i);
    ui::RectTransform* lane = ui::CreateRect(lanes->gameObject(), kLaneNames[i], {0, y}, {kWidth, 84});
    GameObject& l = lane->gameObject();
    Theme::Icon(l, "Icon", kLaneIcons[i], {-290, 0}, 40, Theme::accent)->raycastTarget = false;
    Theme::Caption(l, "Label", kLaneNames[i], Theme::fontSmall, {-195, 0}, {130, 40}, Theme::textDark, true,
                   ui::TextAnchor::MiddleLeft);
    // Larger than a placed card by 8 each way, which leaves a rim of 4 around it.
    ui::Image* cell = ui::CreateImage(l, "Slot", timeline->dimmerColor[ProductionTimeline::kEmpty], {kSlotX, 0},
                                      SongDragDrop::kPlacedSize + Vec2{8, 8}, Theme::radiusSmall);
    ui::Text* hint = Theme::Caption(cell->gameObject(), "Hint", std::string("Drag the ") + RoleName(job) + " here",
                                    Theme::fontSmall - 4, {}, {400, 40}, Theme::textMuted);
    (void)hint;
    auto* slot = cell->gameObject().AddComponent<SongDragDrop>();
    slot->timeline = true;
    slot->job = job;
    slot->gridNumber = i;
    slot->owner.Reset(timeline);
    slot->dragText.Reset(&hint->gameObject());
    // Lanes and cards share the timeline's space: a lane row is centred, so the slot lands at
    // the lane's height.
    slot->rectPos = {Vec2{kSlotX, y}};
    timeline->dimmer.emplace_back(cell);
    timeline->songDrop.emplace_back(slot);
  }

  // Made after the lanes so that cards lie over the slots, and with the same centre and size, so a
  // slot's `rectPos` can serve as a card's position.
  ui::RectTransform* cards = ui::CreateRect(r, "Cards", {}, {kWidth, height});
  for (Job job : kAllJobs) {
    const int i = Index(job);
    SongDragDrop* card = Card(cards->gameObject(), *timeline, job, Home(homes, i), homes == Homes::Row ? kSmallCardSize : kCardSize);
    // Card and slot share one hint object, so either of them can show or hide it.
    card->dragText = timeline->songDrop[static_cast<size_t>(i)]->dragText;
    timeline->songDrag.emplace_back(card);
  }
  return timeline;
}

// Skips parts that are missing. A card narrower than 316 shows the name alone, a wider one the
// name, a dash and the role. Hiring only lifts the cover; the card's place is left as it is.
void ShowMusician(SongDragDrop& card, engine::Color portrait, const std::string& name, bool hired) {
  if (card.icon)
    if (auto* image = card.icon->GetComponent<ui::Image>()) Artwork::SetPortrait(*image, portrait);
  if (engine::GameObject* label = card.gameObject().Find("Name"))
    if (auto* text = label->GetComponent<ui::Text>())
      text->SetText(NarrowCard(card.startSize) ? name : name + " - " + RoleName(card.job));
  if (card.locked) card.locked->SetActive(!hired);
}

}  // namespace TimelineTemplate
