#pragma once
// The small card over a focused room: its name and level (the income line and the bar are
// the room's MoneyPerSec). It refreshes itself each time it is shown.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class RoomInfoPanel : public engine::Component {
 public:
  int32_t type = 1;  // UPGRADE_TYPE 1..10
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> level;

  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};
