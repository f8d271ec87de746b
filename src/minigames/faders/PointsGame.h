#pragma once
// Five faders whose points add up to a target of 60 to 100: each 0.1 a fader comes down is 2
// more points, 20 at the bottom, and only an exact sum completes, so an overshoot needs a fader
// moved back. The faders go where the pointer is.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "minigames/faders/FaderBoard.h"

class PointsGame : public FaderBoard {
 public:
  engine::Ref<engine::ui::Text> labelPoin;
  engine::Ref<engine::GameObject> board;  // the label's canvas, shown while this member plays
  int32_t currentPoint = 0;
  int32_t targetPoin = 0;
  std::vector<int32_t> currentPoin;  // by fader

  // The points of a fader at `z`; above its start it keeps `previous`.
  static int32_t Points(float z, int32_t previous);

  void Init(const MiniGameParam& param) override;
  bool TakesDrag() const override { return IsGameplay(); }
  void Pressed(Fader& fader) override;
  void Released(Fader& fader) override { fader.ShowHand(false); }

 protected:
  void Update() override;
};
