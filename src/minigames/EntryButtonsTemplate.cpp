// The entry buttons: round buttons with a note and the mini-game's short name, as large as the
// studio's side buttons and in their columns, under them: the studio's rooms are too small
// on a phone for a button a finger can take to stand over one without covering it or its
// neighbours, and those over the front row would sit on the current-song strip.
#include "economy/GameManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/text/IconSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "minigames/ButtonMiniGame.h"
#include "minigames/Cat.h"
#include "minigames/MiniGameCatalog.h"
#include "minigames/MiniGameTemplates.h"
#include "style/Theme.h"

namespace {

using engine::Vec2;

// Above the unlock signs (-10), below every screen (0).
constexpr int kButtonCanvasOrder = -5;
// The side buttons' size and grid on the reference canvas: 74 in from the edge, the first row
// 276 under the top, a step of 116 between rows and between columns.
constexpr float kSize = 104;
constexpr float kFromEdge = 74;
constexpr float kFirstRow = 276;
constexpr float kRowStep = 116;

// A place on the side buttons' grid, held to a top corner of the window: the side buttons take
// rows 0 and 1 of column 0 on either side. Row 3 would touch the current-song strip and
// column 1 is free only in row 0, beside the top room.
struct Slot {
  Vec2 anchor;
  int column;  // 0 at the edge, 1 a step in
  int row;
};

// One slot per button, by its btnID; a button past the table takes the last slot.
constexpr Slot kSlots[] = {{{0, 1}, 0, 2}, {{1, 1}, 0, 2}, {{0, 1}, 1, 0}};

Vec2 SlotPosition(const Slot& slot) {
  const float in = kFromEdge + kRowStep * static_cast<float>(slot.column);
  return {slot.anchor.x > 0 ? -in : in, -(kFirstRow + kRowStep * static_cast<float>(slot.row))};
}

ButtonMiniGame* BuildButton(engine::GameObject& canvas, const EntryButtonInfo& info) {
  const Slot& slot = kSlots[std::min<size_t>(static_cast<size_t>(std::max(info.btnID, 0)), std::size(kSlots) - 1)];
  engine::ui::RectTransform* rect = engine::ui::CreateRect(canvas, Cat("ButtonMiniGame", info.btnID), {}, {kSize, kSize});
  rect->SetAnchor(slot.anchor);
  rect->anchoredPosition = SlotPosition(slot);
  engine::ui::Button* button = engine::ui::CreateButton(rect->gameObject(), "Button", "", {0, 0}, {kSize, kSize}, Theme::accent);
  button->gameObject().GetComponent<engine::ui::Image>()->cornerRadius = kSize / 2;
  Theme::Icon(button->gameObject(), "Icon", engine::icon::kNote, {0, 27}, 34);
  // The short name on up to two lines under the note.
  engine::ui::Text* label =
      Theme::Label(button->gameObject(), "Text", "Play", Theme::fontSmall - 5, {0, -14}, {kSize - 16, 46}, Theme::textLight, true);
  label->raycastTarget = false;
  button->gameObject().SetActive(false);

  auto* entry = rect->gameObject().AddComponent<ButtonMiniGame>();
  entry->btnID = info.btnID;
  entry->miniGameIds = info.ids;
  entry->button.Reset(button);
  entry->labelGame.Reset(label);
  engine::Ref<ButtonMiniGame> self(entry);
  button->onClick.AddListener([self] {
    if (self) self->PlayGames();
  });
  return entry;
}

}  // namespace

void MiniGameTemplates::BuildEntryButtons(engine::Scene& scene, engine::Transform& studio) {
  const MiniGameCatalog& catalog = MiniGameCatalog::Shipped();
  GameManager* gm = GameManager::Instance();
  engine::GameObject* canvas = scene.CreateObject("MiniGameButtons", &studio);
  canvas->AddComponent<engine::ui::Canvas>()->sortingOrder = kButtonCanvasOrder;
  if (gm) {
    gm->buttonPos.assign(catalog.buttonPos.begin(), catalog.buttonPos.end());
    // No button stands anywhere yet; zeros would read as three buttons over the vocal studio.
    gm->buttonFlag.fill(-1);
  }
  for (const EntryButtonInfo& info : catalog.buttons) {
    ButtonMiniGame* entry = BuildButton(*canvas, info);
    if (gm) {
      engine::Ref<ButtonMiniGame> self(entry);
      gm->buttonMiniGames.push_back([self] {
        if (self) self->Init();
      });
    }
  }
}
