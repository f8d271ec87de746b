// The in-game screen: a header across the top with home, the objective and the bar (or the two
// deck bars), and one hint card low over the set for the mini-games that have one.
#include "minigames/Cat.h"
#include "engine/text/IconSheet.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "minigames/MiniGameCatalog.h"
#include "minigames/MiniGameTemplates.h"
#include "minigames/UIGameplay.h"
#include "style/Theme.h"

namespace {

using engine::Vec2;
namespace ui = engine::ui;

// The header's centre below the window's top edge, in canvas units.
constexpr float kHeaderFromTop = 120;

constexpr engine::Color kLow = engine::Color::Hex(0xEF8A8A);
constexpr engine::Color kMid = engine::Color::Hex(0xFFB74D);
constexpr engine::Color kHigh = engine::Color::Hex(0x66BB8A);

struct BarParts {
  ui::Slider* slider;
  ui::Image* fill;
  engine::Transform* check;
};

// A bar with a round check mark at its right end.
BarParts MakeBar(engine::GameObject& parent, const std::string& name, Vec2 position, float width) {
  ui::Slider* slider = ui::CreateSlider(parent, name, position, {width, 34}, false);
  slider->interactable = false;
  auto* track = slider->transform().Find("Background")->gameObject().GetComponent<ui::Image>();
  track->color = Theme::barTrack;
  track->cornerRadius = 17;
  ui::Image* fill = slider->transform().Find("Fill Area/Fill")->gameObject().GetComponent<ui::Image>();
  fill->color = kLow;
  fill->cornerRadius = 17;
  ui::Image* check = ui::CreateImage(parent, name + "Check", Theme::primary, {position.x + width / 2 + 36, position.y},
                                     {60, 60}, 30);
  check->raycastTarget = false;
  Theme::Icon(check->gameObject(), "Icon", engine::icon::kCheck, {0, 0}, 44, Theme::textLight);
  return {slider, fill, &check->transform()};
}

}  // namespace

engine::GameObject* MiniGameTemplates::BuildGameplay(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject* root = scene.CreateObject("Gameplay", parent);
  root->AddComponent<ui::RectTransform>()->Stretch();
  auto* screen = root->AddComponent<UIGameplay>();

  // Held to the top edge, so a window wider than it is tall does not push it out at the top.
  ui::Image* header = Theme::Panel(*root, "Header", {}, {680, 220});
  auto* headerRect = header->gameObject().GetComponent<ui::RectTransform>();
  headerRect->SetAnchor({0.5f, 1});
  headerRect->anchoredPosition = {0, -kHeaderFromTop};
  engine::GameObject& h = header->gameObject();
  ui::Button* home = Theme::ColoredButton(h, "Home", "", {-270, 45}, {92, 92}, Theme::secondary, engine::icon::kHome);
  ui::Text* objective = Theme::Label(h, "Objective", "", Theme::fontBody, {50, 45}, {520, 100}, Theme::textDark, true);

  engine::GameObject& bars = ui::CreateRect(h, "Progress", {0, -55}, {640, 80})->gameObject();
  BarParts main = MakeBar(bars, "Bar", {-30, 0}, 520);
  engine::GameObject& decks = ui::CreateRect(h, "DJ", {0, -55}, {640, 80})->gameObject();
  Theme::Label(decks, "LeftLabel", "L", Theme::fontSmall, {-295, 0}, {40, 40}, Theme::textMuted, true);
  BarParts left = MakeBar(decks, "Left", {-165, 0}, 190);
  Theme::Label(decks, "RightLabel", "R", Theme::fontSmall, {20, 0}, {40, 40}, Theme::textMuted, true);
  BarParts right = MakeBar(decks, "Right", {145, 0}, 190);

  screen->obj.Reset(objective);
  screen->home.Reset(home);
  screen->progress.Reset(main.slider);
  screen->progressFill.Reset(main.fill);
  screen->checkMark.Reset(main.check);
  screen->djLeft.Reset(left.slider);
  screen->djFillLeft.Reset(left.fill);
  screen->checkMarkDjLeft.Reset(left.check);
  screen->djRight.Reset(right.slider);
  screen->djFillRight.Reset(right.fill);
  screen->checkMarkDjRight.Reset(right.check);
  screen->progressColor = {kLow, kMid, kHigh};
  screen->uiProgress.Reset(&bars);
  screen->uiDJ.Reset(&decks);

  // The hints, one card each, low over the set where the hand works.
  const std::vector<std::string>& hints = MiniGameCatalog::Shipped().hints;
  for (int i = 0; i < UIGameplay::kHints; ++i) {
    const std::string text = i < static_cast<int>(hints.size()) ? hints[static_cast<size_t>(i)] : "";
    ui::Image* card = ui::CreateImage(*root, Cat("Hint", i), Theme::backdrop, {0, -330}, {520, 96}, 48);
    card->raycastTarget = false;
    Theme::Icon(card->gameObject(), "Hand", engine::icon::kArrowUp, {-210, 0}, 56, Theme::money);
    Theme::Caption(card->gameObject(), "Text", text, Theme::fontBody, {30, 0}, {400, 70}, Theme::textLight, true);
    card->gameObject().SetActive(false);
    screen->tutorial.emplace_back(&card->gameObject());
  }

  engine::Ref<UIGameplay> self(screen);
  home->onClick.AddListener([self] {
    if (self) self->Home();
  });
  root->SetActive(false);
  return root;
}
