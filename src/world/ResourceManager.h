#pragma once
// Puts the studio world on screen during loading: the people who work there and the building
// with its ten rooms, wired up; later it forwards the main menu's upgrade requests to the
// building.
#include <array>
#include <vector>

#include "economy/MoneyPerSec.h"
#include "common/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "roles/IStudioWorld.h"
#include "roles/IWorldScreens.h"
#include "world/CharacterMove.h"
#include "world/EnviBox.h"
#include "world/WorldData.h"
#include "world/ZoomStudio.h"

class ResourceManager : public SceneSingleton<ResourceManager>, public IStudioWorld {
 public:
  static constexpr int kRooms = 10;
  static constexpr int kIncomeChild = 4;  // a room's income display is its fifth child

  engine::Ref<engine::GameObject> environment;  // where the loaded pieces go
  engine::Ref<EnviBox> envi;
  engine::Ref<engine::GameObject> enviHold;
  std::vector<engine::Ref<CharacterMove>> chara;
  std::vector<engine::Ref<ZoomStudio>> zoomStudio;  // in scene order
  std::array<engine::Ref<MoneyPerSec>, kRooms> moneyPerSec{};  // one per entry of zoomStudio

  // The screens as the studio sees them; an idle main menu until the composition root connects
  // the screen manager.
  IWorldScreens* screens = &NullWorldScreens::Instance();
  WorldData data = WorldData::Current();

  // Run by the loading sequence.
  engine::Routine Preload() override;
  // type: UPGRADE_TYPE 1..10.
  void UpgradeEnvi(int32_t type, bool donePreview);

  // IStudioWorld.
  void ShowLook(int32_t type, bool backPreview) override { UpgradeEnvi(type, backPreview); }
  void OpenRoom(int32_t type) override;
  void FocusRoom(int32_t zoomIndex) override;
  void ShowMoneyEffect() override;
  engine::Component* AddScreenOptimizer(engine::GameObject& owner) override;

  // The zoom target of a room (by UPGRADE_TYPE), or null.
  ZoomStudio* ZoomTargetOf(int32_t type) const;

 protected:
  void Start() override;

 private:
  engine::Routine RefreshRoomCardsNextFrame();
};
