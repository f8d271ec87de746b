// The restore list over the settings: a row per backup (its date and time, and what it holds),
// a status line and a back button; above it, the confirmation.
#include "engine/text/IconSheet.h"
#include "engine/ui/UiFactory.h"
#include "screens/ScreenTemplates.h"
#include "screens/UIBackups.h"
#include "screens/UISettings.h"
#include "style/Theme.h"

namespace ui = engine::ui;
using engine::Vec2;

namespace {

// Row centres step down by 82 from 420 while a row is 76 tall, so neighbours stay 6 units apart;
// index 2, for example, sits at 420 - 164 = 256. A change to the height means checking the step as
// well.
constexpr float kRowTop = 420, kRowStep = 82;
constexpr Vec2 kRowSize{560, 76};

UIBackups::Row BackupRow(engine::GameObject& panel, size_t index) {
  const float y = kRowTop - kRowStep * static_cast<float>(index);
  // The button's own label stays empty because the two captions added below carry the text. Names
  // count from 1, so index 0 becomes Backup1.
  ui::Button* button = ui::CreateButton(panel, "Backup" + std::to_string(index + 1), "", {0, y}, kRowSize,
                                        Theme::panelInset);
  button->gameObject().GetComponent<ui::Image>()->cornerRadius = Theme::radiusSmall * 1.5f;
  engine::GameObject& b = button->gameObject();
  UIBackups::Row row;
  row.button.Reset(button);
  // Two lines: the moment in bold, what the backup holds (or that it cannot be restored) below.
  row.when.Reset(Theme::Caption(b, "When", "", Theme::fontSmall + 2, {0, 14}, {520, 36}, Theme::textDark, true,
                                ui::TextAnchor::MiddleLeft));
  row.detail.Reset(Theme::Caption(b, "Detail", "", Theme::fontSmall - 2, {0, -19}, {520, 30}, Theme::textMuted, false,
                                  ui::TextAnchor::MiddleLeft));
  return row;
}

// The question before a restore, over the list.
void BuildConfirm(UIBackups& screen, const ScreenTexts& texts) {
  engine::GameObject& root = screen.gameObject();
  // A stretched layer of its own gives the question a backdrop over the whole list, and one
  // SetActive on it shows or hides everything in it.
  ui::RectTransform* layer = ui::CreateRect(root, "Confirm");
  layer->Stretch();
  engine::GameObject& c = layer->gameObject();
  Theme::Backdrop(c);
  engine::GameObject& p = Theme::Panel(c, "Panel", {0, 0}, {600, 560}, texts["confirmTitle"])->gameObject();
  Theme::Icon(p, "Icon", engine::icon::kClock, {0, 110}, 96, Theme::accent);
  screen.confirmText.Reset(Theme::Label(p, "Text", "", Theme::fontBody, {0, -25}, {520, 150}, Theme::textDark));
  screen.confirmCancel.Reset(Theme::SecondaryButton(p, "Cancel", texts["cancel"], {-135, -195}, {240, 96}));
  screen.confirmRestore.Reset(Theme::PrimaryButton(p, "Restore", texts["confirmRestore"], {135, -195}, {240, 96}));
  screen.confirm.Reset(&c);
  c.SetActive(false);
}

}  // namespace

UIBackups* UIBackups::Build(engine::GameObject& settings) {
  const ScreenTexts texts = UISettings::Texts();
  ui::RectTransform* layer = ui::CreateRect(settings, "Backups");
  layer->Stretch();
  engine::GameObject& root = layer->gameObject();
  Theme::Backdrop(root);
  engine::GameObject& p = Theme::Panel(root, "Panel", {0, 0}, {620, 1160}, texts["restoreTitle"])->gameObject();
  // The component comes before the rows because its rows array decides how many are built and
  // receives the references of each.
  auto* screen = root.AddComponent<UIBackups>();
  for (size_t i = 0; i < screen->rows.size(); ++i) screen->rows[i] = BackupRow(p, i);
  ui::Text* status = Theme::Label(p, "Status", "", Theme::fontSmall, {0, -412}, {540, 100}, Theme::textDark, true);
  screen->status.Reset(status);
  screen->back.Reset(Theme::SecondaryButton(p, "Back", texts["back"], {0, -515}, {320, 96}));
  // Comes after the list's panel and needs the component, whose confirm references it fills.
  BuildConfirm(*screen, texts);
  // Runs once the references above are set and while the root is still active; the list is hidden
  // only afterwards.
  screen->Created();
  root.SetActive(false);
  return screen;
}
