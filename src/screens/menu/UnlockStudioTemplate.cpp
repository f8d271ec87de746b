// The unlock sign's widgets: a little board with the room's name and a padlock (the button that
// opens the price panel), and the price panel itself, folded away at scale 0 until tapped.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/IconSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "screens/ScreenTexts.h"
#include "screens/menu/UnlockStudio.h"
#include "style/Theme.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;
namespace icon = engine::icon;

namespace {

// The text stays on one line and shrinks from the given size down to 12 to fit its box, so a long
// room name does not spill over the board.
ui::Text* Caption(GameObject& parent, const std::string& name, const std::string& text, float size, Vec2 position,
                  Vec2 box, Color color) {
  ui::Text* label = Theme::Label(parent, name, text, size, position, box, color, true);
  label->wrap = false;
  label->bestFit = true;
  label->maxSize = size;
  label->minSize = 12;
  return label;
}

void BuildBoard(GameObject& sign, UnlockStudio& studio, const ScreenTexts& texts) {
  ui::Button* board = ui::CreateButton(sign, "Add", "", {0, 0}, {210, 104}, Theme::panel);
  GameObject& b = board->gameObject();
  b.GetComponent<ui::Image>()->cornerRadius = 22;
  // The rim fills the whole 210 by 104 board and the face 198 by 92, which leaves a border of 6 on
  // each side.
  ui::Image* rim = ui::CreateImage(b, "Rim", Theme::accent, {0, 0}, {210, 104}, 22);
  // The decorations let taps through to the board, which is the button.
  rim->raycastTarget = false;
  // The rim goes behind its siblings, or it could cover the face and the texts.
  rim->gameObject().transform().SetSiblingIndex(0);
  ui::Image* face = ui::CreateImage(b, "Face", Theme::panel, {0, 0}, {198, 92}, 18);
  face->raycastTarget = false;
  ui::Image* lock = ui::CreateImage(b, "LockDisc", Theme::accent, {0, 56}, {52, 52}, 26);
  lock->raycastTarget = false;
  Theme::Icon(lock->gameObject(), "Icon", icon::kLock, {}, 34);
  // Built empty; Created writes the room's name into it, and an empty name leaves it blank.
  studio.studioName = Caption(b, "Name", "", 28, {0, 6}, {186, 40}, Theme::textDark);
  Caption(b, "Hint", texts["hint"], 18, {0, -28}, {186, 24}, Theme::textMuted);
  studio.add = board;
}

void BuildPricePanel(GameObject& sign, UnlockStudio& studio, const ScreenTexts& texts) {
  ui::Image* panel = ui::CreateImage(sign, "PricePanel", Theme::accent, {0, 10}, {200, 128}, 20);
  GameObject& p = panel->gameObject();
  ui::Image* face = ui::CreateImage(p, "Face", Theme::panel, {}, {192, 120}, 16);
  face->raycastTarget = false;
  // The title is written once, here, so roomName has to be set before this panel is built.
  Caption(p, "Title", studio.roomName, 20, {0, 44}, {170, 26}, Theme::textDark);
  // The label must be a direct child of the panel: PricePanel finds the panel to scale as this
  // label's parent.
  studio.priceText = Caption(p, "Price", "", 26, {0, 14}, {170, 32}, Theme::moneyDark);
  studio.unlock = Theme::PrimaryButton(p, "Unlock", texts["unlock"], {0, -32}, {150, 46});
  ui::Button* close = Theme::CloseButton(p, "Close", {94, 58});
  close->transform().SetLocalScale({0.42f, 0.42f, 1});
  studio.close_ = close;
  // Folded by scale and not deactivated, so Add only has to tween it up to kPanelScale.
  p.transform().SetLocalScale({0, 0, 1});
  // An open panel stands in front of the neighbouring rooms' signs and of the studio's info
  // panels, which sit just above the signs.
  auto* lift = p.AddComponent<ui::Canvas>();
  lift->overrideSorting = true;
  ui::Canvas* own = lift->rootCanvas();
  // The order is counted from the root canvas: a root at 5 puts the panel at 8. Without a separate
  // root canvas it counts from 0 and gives 3.
  lift->sortingOrder = (own && own != lift ? own->sortingOrder : 0) + 3;
}

}  // namespace

// The order matters: the fields come first because the panel's title reads roomName, and Created
// comes last because it binds only the buttons already there and fills the labels from those
// fields.
UnlockStudio* UnlockStudio::Build(GameObject& slot, int32_t type, int32_t price, const std::string& name, Roles roles) {
  ui::RectTransform* root = ui::CreateRect(slot, "UnlockStudio", {}, {220, 140});
  GameObject& sign = root->gameObject();
  auto* studio = sign.AddComponent<UnlockStudio>();
  studio->type = static_cast<UPGRADE_TYPE>(type);
  studio->price = price;
  studio->roles = roles;
  studio->roomName = name;
  const ScreenTexts texts =
      ScreenTexts::Current("unlocksign", {{"hint", "Tap to open"}, {"unlock", "Unlock"}, {"free", "FREE"}});
  studio->freeText = texts["free"];
  BuildBoard(sign, *studio, texts);
  BuildPricePanel(sign, *studio, texts);
  studio->Created();
  return studio;
}

// The default roles are the null objects, the studio's included, so unlocking still takes the
// price and sets the level, but no studio is told to open the room.
UnlockStudio* UnlockStudio::Build(GameObject& slot, int32_t type, int32_t price, const std::string& name) {
  return Build(slot, type, price, name, Roles{});
}
