// The settings screen: three switch rows, the graphics and number-notation choices, the save
// row (back up, restore) and the OK button.
#include <array>
#include <utility>

#include "engine/text/IconSheet.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "screens/ScreenTemplates.h"
#include "screens/ScreenTexts.h"
#include "style/Theme.h"
#include "screens/UIBackups.h"
#include "screens/UISettings.h"

namespace ScreenTemplates {

using engine::Vec2;
namespace ui = engine::ui;

namespace {

// Half the height, 28, is used as corner radius and makes a pill. The 46 high knob leaves 5 free
// above and below.
constexpr Vec2 kSwitchSize{110, 56};

// A row with an icon, a label and an on/off switch ("Switch" with "On" and "Handle").
UISettings::ToggleData SwitchRow(engine::GameObject& parent, const std::string& name, const std::string& text, int icon,
                                 float y) {
  ui::Image* row = ui::CreateImage(parent, name, Theme::panelInset, {0, y}, {520, 96}, Theme::radiusSmall * 1.5f);
  row->raycastTarget = false;
  engine::GameObject& r = row->gameObject();
  Theme::Icon(r, "Icon", icon, {-210, 0}, 56, Theme::accent);
  ui::Text* label = Theme::Label(r, "Label", text, Theme::fontBody, {-40, 0}, {260, 80}, Theme::textDark, true);
  label->alignment = ui::TextAnchor::MiddleLeft;

  // The toggle sits on the track, and the row, the "On" face and the knob let taps through, so the
  // switch itself is what reacts, not the whole row.
  ui::Image* track = ui::CreateImage(r, "Switch", Theme::disabled, {180, 0}, kSwitchSize, kSwitchSize.y * 0.5f);
  ui::Image* on = ui::CreateImage(track->gameObject(), "On", Theme::primary, {}, kSwitchSize, kSwitchSize.y * 0.5f);
  on->rectTransform().Stretch();
  on->raycastTarget = false;
  // The knob starts at the left, -kKnobX, which matches the off state set below.
  ui::Image* knob = ui::CreateImage(track->gameObject(), "Handle", engine::Color::White(), {-UISettings::kKnobX, 0},
                                    {46, 46}, 23);
  knob->raycastTarget = false;
  auto* toggle = track->gameObject().AddComponent<ui::Toggle>();
  toggle->SetTargetGraphic(track);
  // Set without notifying, so building the screen does not look like the player changing a
  // setting.
  toggle->SetIsOnWithoutNotify(false);
  // The "On" face stays in place at alpha 0 instead of being deactivated, so the screen can blend
  // it in through backgroundOn as the switch turns.
  on->color = on->color.WithAlpha(0);

  UISettings::ToggleData data;
  data.name = name;
  data.handle.Reset(&knob->rectTransform());
  data.backgroundOn.Reset(on);
  data.toggle.Reset(toggle);
  return data;
}

// Shared by the tile and the row that holds it, so the tiles fill the row exactly.
constexpr float kChoiceHeight = 84;

// One choice of a row of tiles (graphics, notation): a tile whose "Selected" face shows while
// it is on.
ui::Toggle* Choice(engine::GameObject& parent, const std::string& name, const std::string& label, float x, float width,
                   ui::ToggleGroup* group) {
  const Vec2 size{width, kChoiceHeight};
  ui::Image* tile = ui::CreateImage(parent, name, Theme::panelInset, {x, 0}, size, Theme::radiusSmall * 1.5f);
  ui::Image* selected = ui::CreateImage(tile->gameObject(), "Selected", Theme::secondary, {}, size,
                                        Theme::radiusSmall * 1.5f);
  // Stretched over the tile, so the selected face covers it fully whatever width the row worked
  // out.
  selected->rectTransform().Stretch();
  selected->raycastTarget = false;
  Theme::Caption(tile->gameObject(), "Label", label, Theme::fontSmall + 2, {}, {width - 20, 70}, Theme::textDark, true);
  auto* toggle = tile->gameObject().AddComponent<ui::Toggle>();
  toggle->SetTargetGraphic(tile);
  // As the toggle's graphic, this face is shown and hidden by the toggle itself; the tile beneath
  // stays visible and is the part that reacts to touch.
  toggle->SetGraphic(selected);
  // The group ties the tiles of one row together, so choosing one turns off the others.
  toggle->SetGroup(group);
  toggle->SetIsOnWithoutNotify(false);
  return toggle;
}

// A titled row of choices of one group, side by side across the panel's width.
template <size_t N>
void ChoiceRow(engine::GameObject& panel, const std::string& name, const std::string& title, float y,
               const std::array<std::pair<std::string, std::string>, N>& choices,
               std::array<engine::Ref<ui::Toggle>, N>& out) {
  // The width left after the gaps is shared equally. Three tiles are (520 - 28) / 3 = 164 wide,
  // two are (520 - 14) / 2 = 253.
  constexpr float kWidth = 520, kGap = 14;
  Theme::Label(panel, name + "Title", title, Theme::fontBody, {0, y + 70}, {kWidth, 56}, Theme::textMuted, true);
  ui::RectTransform* row = ui::CreateRect(panel, name, {0, y}, {kWidth, kChoiceHeight});
  auto* group = row->gameObject().AddComponent<ui::ToggleGroup>();
  const float width = (kWidth - kGap * (N - 1)) / N;
  for (size_t i = 0; i < N; ++i) {
    // Centre of tile i, counted from the row's left edge. Three tiles sit at -178, 0 and 178, two
    // at -133.5 and 133.5.
    const float x = -kWidth / 2 + width / 2 + (width + kGap) * static_cast<float>(i);
    // out keeps the order of choices, so the index of a toggle is the index of its choice;
    // reordering the choices in BuildSettings changes what each index stands for.
    out[i].Reset(Choice(row->gameObject(), choices[i].first, choices[i].second, x, width, group));
  }
}

}  // namespace

// Adds the component early, since the rows are written straight into its arrays as they are built.
// The animator is read back once AddDialogAnimator has added it, and the root is hidden last.
engine::GameObject* BuildSettings(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject& root = NewScreen(scene, parent, "Settings");
  Theme::Backdrop(root);
  const ScreenTexts texts = UISettings::Texts();
  // A key the table lacks comes back as the key itself, so a missing text shows up on the panel as
  // its own name.
  ui::Image* panel = Theme::Panel(root, "Panel", {0, 0}, {600, 1120}, texts["title"]);
  engine::GameObject& p = panel->gameObject();

  auto* screen = root.AddComponent<UISettings>();
  // The array index fixes which switch is which: 0 sound, 1 music, 2 vibration. Rows are 108 apart
  // and 96 high, which leaves 12 between them.
  screen->toggleData[0] = SwitchRow(p, "Sound", texts["sound"], engine::icon::kNote, 380);
  screen->toggleData[1] = SwitchRow(p, "Music", texts["music"], engine::icon::kMicrophone, 272);
  screen->toggleData[2] = SwitchRow(p, "Vibration", texts["vibration"], engine::icon::kHeart, 164);

  // The count has to equal the size of the screen's array, or the call does not compile.
  ChoiceRow<3>(p, "Graphics", texts["graphicsTitle"], 10,
               {{{"Low", texts["graphicsLow"]}, {"Medium", texts["graphicsMedium"]}, {"High", texts["graphicsHigh"]}}},
               screen->graphics);
  ChoiceRow<2>(p, "Notation", texts["notationTitle"], -148,
               {{{"Short", texts["notationShort"]}, {"Scientific", texts["notationScientific"]}}}, screen->notation);

  Theme::Label(p, "SaveTitle", texts["saveTitle"], Theme::fontBody, {0, -236}, {520, 56}, Theme::textMuted, true);
  // Placed by hand to line up with the two notation tiles above: the same width of 253, centred at
  // -133 and 133.
  screen->backUp.Reset(Theme::SecondaryButton(p, "BackUp", texts["backUp"], {-133, -306}, {253, 84}));
  screen->restore.Reset(Theme::SecondaryButton(p, "Restore", texts["restore"], {133, -306}, {253, 84}));
  screen->saveStatus.Reset(
      Theme::Caption(p, "SaveStatus", "", Theme::fontSmall, {0, -376}, {540, 40}, Theme::textMuted, true));

  ui::Button* accept = Theme::PrimaryButton(p, "Accept", texts["ok"], {0, -470}, {320, 104});
  screen->accept_.Reset(accept);
  // No callbacks, so the clips play with nothing attached to their ends.
  AddDialogAnimator(root, nullptr, nullptr);
  screen->anim.Reset(root.GetComponent<ui::Animator>());
  screen->backups.Reset(UIBackups::Build(root));
  root.SetActive(false);
  return &root;
}

}  // namespace ScreenTemplates
