#pragma once
// The black fade between the studio and a mini-game. It runs on real time, so a change of game
// speed does not slow it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class UITransition : public engine::Component {
 public:
  static constexpr float kFadeInSeconds = 0.3f;
  static constexpr float kFadeOutSeconds = 0.7f;

  engine::Ref<engine::ui::Image> background;  // full-screen black

  // loadStage 1 goes into a mini-game, 0 back to the studio.
  void StartTransition(int32_t loadStage, float delay);

 protected:
  void Awake() override;

 private:
  engine::Routine Run(int32_t loadStage, float delay);
  engine::RoutineHandle running_;
};
