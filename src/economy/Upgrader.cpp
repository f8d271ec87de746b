/*
 * Reads a room's level from GameManager, stores it raised by one and reports the new level;
 * without a manager nothing happens.
 */
#include "economy/Upgrader.h"

#include <array>
#include <string>

#include "economy/GameManager.h"
#include "economy/IncomeRules.h"

namespace {

// Indexed by room id, so the order must follow the ids that Upgrader's named methods pass.
constexpr std::array<const char*, IncomeRules::kRoomCount> kEvents{
    "UpgradeVocal",      "UpgradeGuitar",     "UpgradePiano", "UpgradeBass", "UpgradeDrum",
    "UpgradeStorage",    "UpgradeProduction", "UpgradeMarketing", "UpgradeHRD", "UpgradeManagement",
};

}  // namespace

const char* Upgrader::EventName(int32_t id) {
  return id >= 0 && id < IncomeRules::kRoomCount ? kEvents[static_cast<size_t>(id)] : "";
}

void Upgrader::Upgrade(int32_t id) {
  if (id < 0 || id >= IncomeRules::kRoomCount) return;
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  const int32_t level = manager->UpgradeLevel(id) + 1;
  manager->SetUpgradeLevel(id, level);
  // Sends the level reached: going from 4 to 5 reports "5".
  manager->SendFirebaseAnalytics(EventName(id), "level", std::to_string(level));
}
