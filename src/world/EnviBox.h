#pragma once
// The studio building: shows each room in the look of its upgrade level, swaps looks with a
// pop when a room crosses a tier (and for the menu's preview of the next tier), and floats an
// income label over every owned room at each money lump.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "world/Studio.h"

class EnviBox : public engine::Component {
 public:
  static constexpr int kRooms = 10;
  static constexpr float kPopSeconds = 0.3f;

  std::array<Studio, kRooms> studio;                                 // by room id
  std::array<engine::Ref<engine::GameObject>, kRooms> unlockStudio;  // sign slots, by room id
  std::array<engine::Ref<engine::GameObject>, kRooms> panel;         // info panels, by room id
  std::array<engine::Ref<engine::GameObject>, kRooms> moneyVFX;      // floating income labels
  std::array<engine::Ref<engine::ui::Text>, kRooms> moneyText;

  void Init();
  void CallVFX();
  // type: UPGRADE_TYPE 1..10. firstBuy: the room was just opened. backPreview: undo the menu's
  // preview of the next tier.
  void UpgradeEnvi(int32_t type, bool firstBuy, bool backPreview);
  // The room's upgrade level (0 for anything that is not a room).
  int32_t EnviType(int32_t id) const;

  static int32_t Tier(int32_t level);  // 0, 1 or 2
  // The look shown for a level: 3 below 1, else the tier.
  static int32_t LookFor(int32_t level);
  // "<sprite=7> +" and the short form of ten seconds of the room's income at the player level.
  static std::string MoneyText(float roomIncome, int32_t playerLevel);

  void HidePanels();
  void ShowPanel(int32_t id);
  // The look currently active (3 when only the locked look is; -1 when none is).
  int32_t ActiveLook(int32_t id) const;

 protected:
  void OnDisable() override;

 private:
  engine::GameObject* Look(int32_t id, int32_t look) const;
  void Swap(int32_t id, int32_t from, int32_t to);
};
