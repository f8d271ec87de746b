#pragma once
// Touches and the back key as a player makes them: raw events go into the game's Input and
// the session steps frames, so every handler runs in its usual place in the frame.
#include "engine/core/Math.h"

namespace engine {
class Input;
}

namespace driver {

class GameSession;

class PointerDriver {
 public:
  explicit PointerDriver(GameSession& session) : session_(session) {}

  // Press and release at a window point (two frames).
  void Tap(engine::Vec2 screen);
  // Press, move over `seconds` (a frame per 1/60 s, at least four moves), release.
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
  // The device back key, seen in the next frame.
  void Back();

 private:
  engine::Input* input();
  GameSession& session_;
};

}  // namespace driver
