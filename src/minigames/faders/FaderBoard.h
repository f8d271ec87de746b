#pragma once
// What the fader travel needs from the board it sits on: whether it takes a drag now, and what
// a press and a release of one of its faders mean.
#include <vector>

#include "engine/core/Object.h"
#include "minigames/MiniGame.h"
#include "minigames/faders/Fader.h"

class FaderBoard : public MiniGame {
 public:
  std::vector<engine::Ref<Fader>> sliders;

  virtual bool TakesDrag() const = 0;
  virtual void Pressed(Fader& fader) { (void)fader; }
  virtual void Released(Fader& fader) = 0;
};
