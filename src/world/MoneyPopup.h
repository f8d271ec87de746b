#pragma once
// The floating "+income" label over a room at each money lump: it rises from the room and
// fades out, then hides itself. Showing it again restarts the rise.
#include "engine/core/Component.h"

class MoneyPopup : public engine::Component {
 public:
  static constexpr float kSeconds = 1.6f;
  static constexpr float kRise = 90;  // canvas units
  float startHeight = 40;

  void Restart();
  float age() const { return age_; }

 protected:
  void OnEnable() override { Restart(); }
  void Update() override;

 private:
  void Apply();
  float age_ = 0;
};
