// The settings screen: three switch rows, the graphics choice and the OK button.
#include "engine/text/IconSheet.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "screens/ScreenTemplates.h"
#include "style/Theme.h"
#include "screens/UISettings.h"

namespace ScreenTemplates {

using engine::Vec2;
namespace ui = engine::ui;

namespace {

constexpr Vec2 kSwitchSize{110, 56};

// A row with an icon, a label and an on/off switch ("Switch" with "On" and "Handle").
UISettings::ToggleData SwitchRow(engine::GameObject& parent, const std::string& name, int icon, float y) {
  ui::Image* row = ui::CreateImage(parent, name, Theme::panelInset, {0, y}, {520, 96}, Theme::radiusSmall * 1.5f);
  row->raycastTarget = false;
  engine::GameObject& r = row->gameObject();
  Theme::Icon(r, "Icon", icon, {-210, 0}, 56, Theme::accent);
  ui::Text* label = Theme::Label(r, "Label", name, Theme::fontBody, {-40, 0}, {260, 80}, Theme::textDark, true);
  label->alignment = ui::TextAnchor::MiddleLeft;

  ui::Image* track = ui::CreateImage(r, "Switch", Theme::disabled, {180, 0}, kSwitchSize, kSwitchSize.y * 0.5f);
  ui::Image* on = ui::CreateImage(track->gameObject(), "On", Theme::primary, {}, kSwitchSize, kSwitchSize.y * 0.5f);
  on->rectTransform().Stretch();
  on->raycastTarget = false;
  ui::Image* knob = ui::CreateImage(track->gameObject(), "Handle", engine::Color::White(), {-UISettings::kKnobX, 0},
                                    {46, 46}, 23);
  knob->raycastTarget = false;
  auto* toggle = track->gameObject().AddComponent<ui::Toggle>();
  toggle->SetTargetGraphic(track);
  toggle->SetIsOnWithoutNotify(false);
  on->color = on->color.WithAlpha(0);

  UISettings::ToggleData data;
  data.name = name;
  data.handle.Reset(&knob->rectTransform());
  data.backgroundOn.Reset(on);
  data.toggle.Reset(toggle);
  return data;
}

// One choice of the graphics row: a tile whose "Selected" face shows while it is on.
ui::Toggle* GraphicsChoice(engine::GameObject& parent, const std::string& name, float x, ui::ToggleGroup* group) {
  ui::Image* tile = ui::CreateImage(parent, name, Theme::panelInset, {x, 0}, {164, 84}, Theme::radiusSmall * 1.5f);
  ui::Image* selected = ui::CreateImage(tile->gameObject(), "Selected", Theme::secondary, {}, {164, 84},
                                        Theme::radiusSmall * 1.5f);
  selected->rectTransform().Stretch();
  selected->raycastTarget = false;
  Theme::Label(tile->gameObject(), "Label", name, Theme::fontSmall + 4, {}, {150, 70}, Theme::textDark, true);
  auto* toggle = tile->gameObject().AddComponent<ui::Toggle>();
  toggle->SetTargetGraphic(tile);
  toggle->SetGraphic(selected);
  toggle->SetGroup(group);
  toggle->SetIsOnWithoutNotify(false);
  return toggle;
}

}  // namespace

engine::GameObject* BuildSettings(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject& root = NewScreen(scene, parent, "Settings");
  Theme::Backdrop(root);
  ui::Image* panel = Theme::Panel(root, "Panel", {0, 0}, {600, 880}, "Settings");
  engine::GameObject& p = panel->gameObject();

  auto* screen = root.AddComponent<UISettings>();
  screen->toggleData[0] = SwitchRow(p, "Sound", engine::icon::kNote, 230);
  screen->toggleData[1] = SwitchRow(p, "Music", engine::icon::kMicrophone, 118);
  screen->toggleData[2] = SwitchRow(p, "Vibration", engine::icon::kHeart, 6);

  Theme::Label(p, "GraphicsTitle", "Graphics", Theme::fontBody, {0, -90}, {520, 56}, Theme::textMuted, true);
  ui::RectTransform* choices = ui::CreateRect(p, "Graphics", {0, -170}, {520, 84});
  auto* group = choices->gameObject().AddComponent<ui::ToggleGroup>();
  const char* names[3] = {"Low", "Medium", "High"};
  for (int i = 0; i < 3; ++i)
    screen->graphics[static_cast<size_t>(i)].Reset(GraphicsChoice(choices->gameObject(), names[i], -178.0f + 178.0f * i, group));

  ui::Button* accept = Theme::PrimaryButton(p, "Accept", "OK", {0, -330}, {320, 104});
  screen->accept_.Reset(accept);
  AddDialogAnimator(root, nullptr, nullptr);
  screen->anim.Reset(root.GetComponent<ui::Animator>());
  root.SetActive(false);
  return &root;
}

}  // namespace ScreenTemplates
