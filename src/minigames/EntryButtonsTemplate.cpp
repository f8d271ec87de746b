// The entry buttons: a pill with a note and the mini-game's short name, standing over a room.
// Each room has an anchor at its button position; a button follows the anchor of its room.
#include "economy/GameManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/text/IconSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "minigames/ButtonMiniGame.h"
#include "minigames/Cat.h"
#include "minigames/MiniGameCatalog.h"
#include "minigames/MiniGameTemplates.h"
#include "style/Theme.h"
#include "world/FollowWorldPoint.h"

namespace {

// Above the unlock signs (-10), below every screen (0).
constexpr int kButtonCanvasOrder = -5;
constexpr engine::Vec2 kButtonSize{230, 74};

ButtonMiniGame* BuildButton(engine::GameObject& canvas, const EntryButtonInfo& info) {
  engine::ui::RectTransform* slot = engine::ui::CreateRect(canvas, Cat("ButtonMiniGame", info.btnID), {}, kButtonSize);
  auto* follow = slot->gameObject().AddComponent<FollowWorldPoint>();
  // As wide as a room at most, so buttons over neighbouring rooms stay apart.
  follow->worldWidth = 6;
  follow->canvasWidth = 240;
  follow->minScale = 0.4f;
  engine::ui::Button* button =
      Theme::ColoredButton(slot->gameObject(), "Button", "Play", {0, 0}, kButtonSize, Theme::accent, engine::icon::kNote);
  engine::ui::Text* label = button->transform().Find("Text")->gameObject().GetComponent<engine::ui::Text>();
  label->fontSize = label->maxSize = Theme::fontSmall + 2;
  button->gameObject().SetActive(false);

  auto* entry = slot->gameObject().AddComponent<ButtonMiniGame>();
  entry->btnID = info.btnID;
  entry->miniGameIds = info.ids;
  entry->button.Reset(button);
  entry->labelGame.Reset(label);
  entry->follow.Reset(follow);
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
  std::array<engine::Ref<engine::Transform>, ButtonMiniGame::kRooms> anchors;
  engine::GameObject* anchorRoot = scene.CreateObject("MiniGameAnchors", &studio);
  for (int32_t room = 0; room < ButtonMiniGame::kRooms; ++room) {
    engine::GameObject* anchor = scene.CreateObject(Cat("Room", room), &anchorRoot->transform());
    anchor->transform().SetLocalPosition(catalog.buttonPos[static_cast<size_t>(room)]);
    anchors[static_cast<size_t>(room)].Reset(&anchor->transform());
  }
  engine::GameObject* canvas = scene.CreateObject("MiniGameButtons", &studio);
  canvas->AddComponent<engine::ui::Canvas>()->sortingOrder = kButtonCanvasOrder;
  if (gm) {
    gm->buttonPos.assign(catalog.buttonPos.begin(), catalog.buttonPos.end());
    // No button stands anywhere yet; zeros would read as three buttons over the vocal studio.
    gm->buttonFlag.fill(-1);
  }
  for (const EntryButtonInfo& info : catalog.buttons) {
    ButtonMiniGame* entry = BuildButton(*canvas, info);
    entry->roomAnchors = anchors;
    entry->follow->target = anchors[0];
    if (gm) {
      engine::Ref<ButtonMiniGame> self(entry);
      gm->buttonMiniGames.push_back([self] {
        if (self) self->Init();
      });
    }
  }
}
