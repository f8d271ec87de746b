#pragma once
// Raises a room's upgrade level by one and reports it. It neither checks nor takes money and
// does not stop at the highest level: the menu that calls it does both.
#include <cstdint>

#include "engine/core/Component.h"

class Upgrader : public engine::Component {
 public:
  void UpgradeVocal() { Upgrade(0); }
  void UpgradeGuitar() { Upgrade(1); }
  void UpgradePiano() { Upgrade(2); }
  void UpgradeBass() { Upgrade(3); }
  void UpgradeDrum() { Upgrade(4); }
  void UpgradeStorage() { Upgrade(5); }
  void UpgradeProduction() { Upgrade(6); }
  void UpgradeMarketing() { Upgrade(7); }
  void UpgradeHRD() { Upgrade(8); }
  void UpgradeManagement() { Upgrade(9); }

  // Room id 0..9; any other id does nothing.
  void Upgrade(int32_t id);
  // The analytics event of a room's upgrade ("UpgradeVocal" ...); empty for any other id.
  static const char* EventName(int32_t id);
};
