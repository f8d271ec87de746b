#pragma once
// The sign in front of a locked room. Tapping it opens a small price panel with an unlock
// button; unlocking takes the price and opens the room at upgrade level 1, after which it earns
// money and shows among the upgrade rows. A price of 0 or less is free.
#include <cstdint>
#include <string>

#include "economy/UPGRADE_TYPE.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "roles/IFirstRunTutorial.h"
#include "roles/ISoundEffects.h"
#include "roles/IStudioWorld.h"
#include "roles/Signal.h"

class UnlockStudio : public engine::Component {
 public:
  static constexpr float kPanelScale = 1.6f;
  static constexpr float kTweenSeconds = 0.3f;

  UPGRADE_TYPE type = UPGRADE_TYPE::VOCAL;
  engine::Ref<engine::ui::Button> add;      // the sign itself
  engine::Ref<engine::ui::Button> close_;
  engine::Ref<engine::ui::Button> unlock;
  engine::Ref<engine::ui::Text> priceText;  // its parent is the price panel
  engine::Ref<engine::ui::Text> studioName;
  int32_t price = 0;
  std::string roomName;  // as the studio's data names the room; empty leaves the label as built
  std::string freeText;  // the price's words when it costs nothing

  // What a sign asks of the parts around it: the studio (to open the room), the first-run
  // tutorial (the vocal studio's sign is its second step) and where its clicks sound.
  struct Roles {
    IStudioWorld* world = &NullStudioWorld::Instance();
    IFirstRunTutorial* tutorial = &NullFirstRunTutorial::Instance();
    ISoundEffects* sound = &NullSoundEffects::Instance();
  };
  Roles roles;

  // Run once by the builder when the sign has been put together: binds the buttons, fills the
  // texts.
  void Created();
  void Add();
  void Close(bool act);
  void Unlock();

  // `free` stands for a price of 0 or less.
  static std::string PriceText(int32_t price, const std::string& free);

  // Puts a sign's widgets into `slot` (an element that follows the room's sign post): the room
  // of UPGRADE_TYPE value `type`, its price and its name as the studio's data has them.
  static UnlockStudio* Build(engine::GameObject& slot, int32_t type, int32_t price, const std::string& name, Roles roles);
  // A sign on its own: no tutorial, no sound.
  static UnlockStudio* Build(engine::GameObject& slot, int32_t type, int32_t price, const std::string& name);

 private:
  engine::Transform* PricePanel() const;
  void StopTweens();
  Subscription notation_;  // the price is written again in a new number notation
};
