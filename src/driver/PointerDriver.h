#pragma once
// Touches and the back key as a player makes them: raw events go into the game's Input and
// the session steps frames, so every handler runs in its usual place in the frame.
#include <vector>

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
  // Press, keep still for `seconds` of game time, release.
  void Hold(engine::Vec2 screen, double seconds);
  // Press on the first point, move through the others over `seconds` (each leg an equal share,
  // a frame per 1/60 s, at least four moves a leg), release on the last.
  void Drag(const std::vector<engine::Vec2>& points, double seconds);
  // The device back key, seen in the next frame.
  void Back();

 private:
  engine::Input* input();
  GameSession& session_;
};

}  // namespace driver
