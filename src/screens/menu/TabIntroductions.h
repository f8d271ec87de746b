#pragma once
// The two introductions that open a tab the first time (0 song lab, 1 statistics): a panel over
// a dimmed menu whose text is typed out (a skip button shows it whole), a pointer at the tab,
// and the tab lifted above the dim and pressable once the text is out.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

class TabIntroductions {
 public:
  static constexpr int32_t kCount = 2;

  std::array<engine::Ref<engine::GameObject>, kCount> tutorial;
  std::array<engine::Ref<engine::ui::Button>, kCount> skipType;
  std::array<engine::Ref<engine::ui::Text>, kCount> monolog;
  std::array<engine::Ref<engine::ui::Animator>, kCount> animTab;  // the tab's unlock bounce
  std::array<engine::Ref<engine::ui::Button>, kCount> tab;        // the tab each one opens

  // The full text of an introduction as the template has it.
  const std::string& IntroductionText(int32_t id) const;
  void SetIntroductionText(int32_t id, std::string text);

  // Shows introduction `id` and types its text in a routine of `host`.
  void Show(engine::Component& host, int32_t id);
  void Skip(int32_t id);
  void HideAll();
  // The tab goes back under the dim (its own canvas goes).
  void RemoveLift();

 private:
  engine::Routine Type(engine::Ref<engine::Component> host, int32_t id);
  void FreeTab(int32_t id);
  void LiftTab(int32_t id);

  std::array<std::string, kCount> introText_;
  std::string typed_;  // what the running introduction types
  engine::RoutineHandle typing_;
  engine::Ref<engine::ui::Canvas> lift_;
  engine::Ref<engine::ui::GraphicRaycaster> liftRaycaster_;
};
