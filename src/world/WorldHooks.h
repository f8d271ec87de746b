#pragma once
// What the studio world asks of the screens above it. The screens plug these in when they are
// built; one that is not plugged in answers as an idle main menu would (nothing expanded, first
// tab, no level-up screen) and does nothing.
#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
}

struct WorldHooks {
  // The main menu's upgrade panel is expanded or a tab other than the upgrades is open: the
  // studio camera and room taps stay still.
  std::function<bool()> menuBusy;
  // The level-up screen is showing: a room tap does not fly the camera.
  std::function<bool()> levelUpShowing;
  // The main menu refreshes the upgrade row of room `id` (0..9) after the room was opened.
  std::function<void(int32_t id)> updateUpgradeRow;
  // Fills the unlock-sign slot of a locked room (an empty UI element that follows the sign
  // post of the room's locked look) with the sign's widgets. Called once per room by
  // EnviBox::Init; `price` is the room's unlock price from the world data.
  std::function<void(engine::GameObject& slot, int32_t type, int32_t price)> buildUnlockSign;
};
