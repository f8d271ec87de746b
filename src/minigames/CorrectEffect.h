#pragma once
// The burst that celebrates a correct action. It removes itself once its particles are gone,
// so a player who taps for a minute does not leave hundreds of spent effects in the set.
#include "engine/core/Component.h"

class CorrectEffect : public engine::Component {
 public:
  static constexpr float kLifetime = 1.5f;  // seconds, longer than any particle lives

 protected:
  void Update() override;

 private:
  float age_ = 0;
};
