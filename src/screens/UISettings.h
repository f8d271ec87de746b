#pragma once
// The settings screen: sound, music and vibration switches, three graphics choices and the
// number notation, all stored as they change; and the save's backups.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "screens/ScreenTexts.h"
#include "screens/UIBackups.h"

class UISettings : public engine::Component {
 public:
  static constexpr float kKnobX = 22.7f;
  static constexpr float kSwitchSeconds = 0.3f;
  static constexpr float kCloseDelay = 0.5f;

  struct ToggleData {
    std::string name;
    engine::Ref<engine::ui::RectTransform> handle;  // the switch knob
    engine::Ref<engine::ui::Image> backgroundOn;    // the "on" face of the switch
    engine::Ref<engine::ui::Toggle> toggle;
  };

  engine::Ref<engine::ui::Animator> anim;
  engine::Ref<engine::ui::Button> accept_;
  std::array<ToggleData, 3> toggleData;                    // 0 sound, 1 music, 2 vibration
  std::array<engine::Ref<engine::ui::Toggle>, 3> graphics;  // quality 0, 1, 2
  std::array<engine::Ref<engine::ui::Toggle>, 2> notation;  // MoneyNotation SHORT, SCIENTIFIC
  engine::Ref<engine::ui::Button> backUp;
  engine::Ref<engine::ui::Button> restore;
  engine::Ref<engine::ui::Text> saveStatus;  // what the last backup did
  engine::Ref<UIBackups> backups;           // the restore list

  // The screen's texts (assets/data/settings.json).
  static ScreenTexts Texts();

  void Init();
  void Accept();
  void Sound(bool active);
  void Music(bool active);
  void Vibrate(bool active);
  void ChangeGraphic(bool on, int32_t id);
  void ChangeNotation(bool on, int32_t id);
  void BackUp();
  void Restore();

 private:
  bool Shown() const;
  void Feedback();
  void MoveSwitch(ToggleData& data, bool active);
  // Puts a switch at `value` and applies it, whether or not the value changes.
  void Apply(engine::ui::Toggle* toggle, bool value, void (UISettings::*handler)(bool));
  // Turns on choice `index` of a group without running the handlers.
  template <size_t N>
  static void Select(std::array<engine::Ref<engine::ui::Toggle>, N>& choices, int32_t index);
  bool initialised_ = false;
};
