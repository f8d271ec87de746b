/*
 * Loads the studio world in stages and keeps references to its pieces for the calls that come
 * later. Preload fetches the characters first, then the building, initialises it, and indexes its
 * rooms and their income displays. Requests to change a look, open a room or play the money effect
 * go on to the building and do nothing while it is absent. Focusing a room also starts a routine
 * that refreshes the figures a frame later.
 */
#include "world/ResourceManager.h"

#include <string>

#include "common/Const.h"
#include "economy/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "world/PreLoader.h"
#include "world/RoomInfoPanel.h"
#include "world/ScreenOptimizer.h"

void ResourceManager::Start() { gameObject().SetName("ResourceManager"); }

engine::Routine ResourceManager::Preload() {
  chara.assign(2, {});
  co_await engine::NextFixedStep{};

  engine::Transform* parent = environment ? &environment->transform() : nullptr;
  engine::Ref<engine::GameObject> characters;
  co_await PreLoader::Load(
      std::string(Const::ENVIRONMENT_PATH) + "Character", [&characters](engine::GameObject* o) { characters.Reset(o); },
      parent);

  chara.clear();
  // The two empty slots set at the start are gone by now, so the list stays empty if no character
  // set arrived.
  if (auto* set = characters.Get())
    for (CharacterMove* c : set->GetComponentsInChildren<CharacterMove>(true)) chara.emplace_back(c);
  GameManager* manager = GameManager::Instance();
  if (manager && manager->Tutorial() && manager->userData) manager->SetUpgradeVocal(0);
  co_await engine::NextFixedStep{};

  co_await PreLoader::LoadQuiet(
      std::string(Const::ENVIBOX_PATH) + "EnviBox", [this](engine::GameObject* o) { enviHold.Reset(o); }, parent);

  engine::GameObject* building = enviHold.Get();
  envi.Reset(building ? building->GetComponent<EnviBox>() : nullptr);
  // Leaving here skips the indexing below, so on a first run zoomStudio stays empty and FocusRoom
  // turns down every index.
  if (!envi) {
    engine::Log::Error("ResourceManager: the studio building could not be loaded");
    co_return;
  }
  envi->Init();
  zoomStudio.clear();
  for (ZoomStudio* z : building->GetComponentsInChildren<ZoomStudio>(true)) zoomStudio.emplace_back(z);
  moneyPerSec = {};
  // Both bounds matter, as the building may hold more or fewer rooms than the array. A room needs
  // at least five children to have an index 4; with four, its entry is null.
  for (size_t i = 0; i < zoomStudio.size() && i < moneyPerSec.size(); ++i) {
    engine::Transform& room = zoomStudio[i]->transform();
    engine::Transform* child = room.childCount() > kIncomeChild ? room.GetChild(kIncomeChild) : nullptr;
    moneyPerSec[i].Reset(child ? child->gameObject().GetComponent<MoneyPerSec>() : nullptr);
  }
  co_await engine::NextFixedStep{};
}

void ResourceManager::UpgradeEnvi(int32_t type, bool donePreview) {
  if (auto* box = envi.Get()) box->UpgradeEnvi(type, false, donePreview);
}

void ResourceManager::OpenRoom(int32_t type) {
  if (auto* box = envi.Get()) box->UpgradeEnvi(type, true, false);
}

void ResourceManager::FocusRoom(int32_t zoomIndex) {
  // The index is a place in zoomStudio, not a room type: in the default scene order type 5 is at
  // index 2.
  if (zoomIndex < 0 || zoomIndex >= static_cast<int32_t>(zoomStudio.size())) return;
  ZoomStudio* zoom = zoomStudio[static_cast<size_t>(zoomIndex)].Get();
  if (!zoom) return;
  zoom->ZoomCamera();
  // A purchase asks for the focus before it raises the room's level, so the info panel the
  // focus opened would keep the old level and income: read them again once it is through.
  StartRoutine(RefreshRoomCardsNextFrame());
}

engine::Routine ResourceManager::RefreshRoomCardsNextFrame() {
  co_await engine::NextFrame{};
  for (auto& income : moneyPerSec)
    if (income) income->UpdateIncome();
  // Hidden cards can be skipped because OnEnable refreshes them when they are shown.
  if (EnviBox* box = envi.Get())
    for (auto& panel : box->panel)
      if (panel && panel->activeSelf())
        if (auto* card = panel->GetComponent<RoomInfoPanel>()) card->Refresh();
}

void ResourceManager::ShowMoneyEffect() {
  if (EnviBox* box = envi.Get()) box->CallVFX();
}

engine::Component* ResourceManager::AddScreenOptimizer(engine::GameObject& owner) {
  return owner.AddComponent<ScreenOptimizer>();
}

ZoomStudio* ResourceManager::ZoomTargetOf(int32_t type) const {
  for (const auto& z : zoomStudio)
    if (z && z->type == type) return z.Get();
  return nullptr;
}
