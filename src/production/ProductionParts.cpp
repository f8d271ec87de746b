/*
 * Assembles the pieces shared by the production screens from engine images, captions and buttons.
 * Each builder parents its objects to the one it is given and returns a reference or pointer into
 * that tree, leaving placement and later state to the caller. Children carry fixed names such as
 * "Text", by which templates look them up. Bubble also registers its parts in a TalkPanels, and
 * sorting overrides decide what shows over a tutorial's dimming.
 */
#include "production/ProductionParts.h"

#include "engine/text/IconSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "style/Theme.h"

namespace ProductionParts {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

// Creates one bubble and records it in talk. The label starts empty because the sentence itself
// goes into talk.texts.
GameObject& Bubble(GameObject& parent, TalkPanels& talk, const std::string& text, Vec2 position, bool showsNext) {
  // Read before anything is added, so it is the index the new panel will get; the second bubble of
  // a tutorial is "Panel1".
  const int k = talk.count();
  ui::Image* face = ui::CreateImage(parent, "Panel" + std::to_string(k), Theme::panel, position, {640, 280},
                                    Theme::radiusPanel);
  GameObject& b = face->gameObject();
  // Above whatever a tutorial lifts over its dimming.
  auto* lift = b.AddComponent<ui::Canvas>();
  lift->overrideSorting = true;
  lift->sortingOrder = 2;
  ui::Image* rim = ui::CreateImage(b, "Rim", Theme::accent, {0, 0}, {640, 10}, 5);
  // Pins the strip to the middle of the bubble's top edge.
  rim->rectTransform().SetAnchor({0.5f, 1});
  rim->raycastTarget = false;
  Theme::Icon(b, "Avatar", engine::icon::kMicrophone, {-262, 70}, 72, Theme::accent)->raycastTarget = false;
  ui::Text* label = Theme::Label(b, "Text", "", Theme::fontBody - 4, {40, 22}, {520, 200}, Theme::textDark);
  label->alignment = ui::TextAnchor::UpperLeft;
  // An invisible button as large as the bubble, so a tap anywhere on it counts as a skip.
  ui::Button* skip = ui::CreateButton(b, "Skip", "", {0, 0}, {640, 280}, engine::Color::Clear());
  skip->gameObject().GetComponent<ui::Image>()->color = engine::Color::Clear();
  ui::Button* next = Theme::PrimaryButton(b, "Next", "Next", {200, -96}, {200, 70});
  next->gameObject().SetActive(false);
  // These six lists are parallel: entry k of each belongs to panel k. Every bubble must add to all
  // of them, or later panels would pair with the wrong label or button.
  talk.panels.emplace_back(&b);
  talk.monolog.emplace_back(label);
  talk.nextTutorial.emplace_back(next);
  talk.skipType.emplace_back(skip);
  talk.texts.push_back(text);
  talk.showsNext.push_back(showsNext);
  return b;
}

// Reuses a canvas the object already has and adds one only when lifting. Letting down an object
// without a canvas changes nothing. The canvas stays on the object afterwards with its override
// off, so the null returned then does not mean it was removed.
ui::Canvas* Lift(GameObject& object, bool lifted, int order) {
  ui::Canvas* lift = object.GetComponent<ui::Canvas>();
  if (!lift && lifted) lift = object.AddComponent<ui::Canvas>();
  if (!lift) return nullptr;
  lift->overrideSorting = lifted;
  lift->sortingOrder = order;
  return lifted ? lift : nullptr;
}

GameObject& TutorialOverlay(GameObject& root) {
  ui::RectTransform* overlay = ui::CreateRect(root, "Tutorial");
  overlay->Stretch();
  Theme::Backdrop(overlay->gameObject(), "Dim");
  return overlay->gameObject();
}

GameObject& Cover(GameObject& parent, const std::string& name, const std::string& line, Vec2 position, Vec2 size,
                  float radius) {
  ui::Image* cover = ui::CreateImage(parent, name, Theme::disabled, position, size, radius);
  GameObject& c = cover->gameObject();
  // With a line the lock moves up to make room, by 40 at most. For a height of 300, 0.18 of it is
  // 54, so the limit holds: the lock sits at 40, the caption at -50. Without a line the lock stays
  // centred.
  const float lockY = line.empty() ? 0 : std::min(size.y * 0.18f, 40.0f);
  Theme::Icon(c, "Lock", engine::icon::kLock, {0, lockY}, std::min(size.y * 0.4f, 64.0f), Theme::textLight)
      ->raycastTarget = false;
  if (!line.empty())
    Theme::Caption(c, "Text", line, Theme::fontSmall, {0, -lockY - 10}, {size.x - 40, 44}, Theme::textLight, true);
  return c;
}

ui::Image* Pill(GameObject& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                engine::Color color) {
  // A radius of half the height makes the ends full half circles.
  ui::Image* pill = ui::CreateImage(parent, name, color, position, size, size.y * 0.5f);
  pill->raycastTarget = false;
  Theme::Caption(pill->gameObject(), "Text", text, Theme::fontSmall - 2, {}, {size.x - 24, size.y - 6}, Theme::textLight,
                 true);
  return pill;
}

// Returns plain pointers into the objects it has just created; they do not own anything and are
// valid only while the pop-up exists. The three lines start empty, and the root is hidden last, so
// the caller fills them in and then shows it.
PublishedPopUp PopUp(GameObject& parent) {
  PublishedPopUp p;
  ui::RectTransform* root = ui::CreateRect(parent, "PopUp");
  root->Stretch();
  // Above the tutorial bubbles, which sort at 2.
  auto* lift = root->gameObject().AddComponent<ui::Canvas>();
  lift->overrideSorting = true;
  lift->sortingOrder = 3;
  p.root = &root->gameObject();
  Theme::Backdrop(*p.root);
  ui::Image* panel = Theme::Panel(*p.root, "Panel", {0, 40}, {600, 640}, "Published!");
  GameObject& f = panel->gameObject();
  Theme::Icon(f, "Star", engine::icon::kStar, {0, 130}, 120, Theme::money)->raycastTarget = false;
  p.title = Theme::Caption(f, "Title", "", Theme::fontHeading - 4, {0, 20}, {540, 60}, Theme::textDark, true);
  p.moneyIncrement = Theme::Caption(f, "Money", "", Theme::fontBody, {0, -60}, {500, 50}, Theme::moneyDark, true);
  p.fansIncrement = Theme::Caption(f, "Fans", "", Theme::fontBody, {0, -120}, {500, 50}, Theme::fans, true);
  p.cont = Theme::PrimaryButton(f, "Continue", "Continue", {0, -230}, {320, 96});
  p.root->SetActive(false);
  return p;
}

}  // namespace ProductionParts
