#pragma once
// The screens as the studio world sees them: whether the main menu or the level-up screen holds
// the player's attention (the camera and room taps then stay still), which state is showing,
// the upgrade row to refresh once a room opened, and the unlock sign a locked room carries.
#include <cstdint>
#include <string>

#include "common/UISTATE.h"
#include "roles/NullRole.h"

namespace engine {
class GameObject;
}

class IWorldScreens {
 public:
  virtual ~IWorldScreens() = default;
  virtual UISTATE CurrentState() const = 0;
  // The upgrade panel is expanded or a tab other than the upgrades is open.
  virtual bool MenuBusy() const = 0;
  virtual bool LevelUpShowing() const = 0;
  // Room id 0..9.
  virtual void UpdateUpgradeRow(int32_t id) = 0;
  // Fills the empty slot that follows a locked room's sign post; type 1..10, the price and the
  // name from the world data.
  virtual void BuildUnlockSign(engine::GameObject& slot, int32_t type, int32_t price, const std::string& name) = 0;
};

// No screens: an idle main menu (nothing expanded, first tab, no level-up screen).
class NullWorldScreens : public IWorldScreens, public NullRole<NullWorldScreens> {
 public:
  UISTATE CurrentState() const override { return UISTATE::MENU; }
  bool MenuBusy() const override { return false; }
  bool LevelUpShowing() const override { return false; }
  void UpdateUpgradeRow(int32_t) override {}
  void BuildUnlockSign(engine::GameObject&, int32_t, int32_t, const std::string&) override {}
};
