/*
 * Writes a room's name and its level, or "MAX" from the top level up; without a manager the level
 * text stays as it was.
 */
#include "world/RoomInfoPanel.h"

#include <string>

#include "economy/GameManager.h"
#include "economy/IncomeRules.h"
#include "world/WorldData.h"

void RoomInfoPanel::Refresh() {
  if (auto* t = title.Get()) t->SetText(WorldData::Current().Room(type).name);
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  // Levels are indexed from 0, so type 1 reads entry 0.
  const int32_t lvl = manager->UpgradeLevel(type - 1);
  if (auto* l = level.Get()) l->SetText(lvl >= IncomeRules::kMaxUpgradeLevel ? "MAX" : "Lvl " + std::to_string(lvl));
}
