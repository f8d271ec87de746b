#pragma once
// Per-frame pointer and key state. The window back end (or a test, or a script) feeds raw
// events in; the UI event system and the world pointer read the frame's state. Positions are
// window pixels with the origin at the top left, y down.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;       // the mouse is finger 0
  Vec2 position;
  Vec2 deltaPosition;     // since the previous frame
  PointerPhase phase = PointerPhase::Stationary;
};

class Input {
 public:
  // Raw events, between frames.
  void PointerDown(int fingerId, Vec2 position);
  void PointerMove(int fingerId, Vec2 position);
  void PointerUp(int fingerId, Vec2 position);
  void Wheel(float delta) { pendingWheel_ += delta; }  // notches; positive scrolls away from the user
  void BackKey() { pendingBack_ = true; }
  // F1..F12 (tools: the frame statistics overlay is F3).
  void FunctionKey(int number) {
    if (number >= 1 && number <= 12) pendingFunctionKeys_ |= 1u << number;
  }
  void SetWindowSize(int width, int height) { width_ = width; height_ = height; }

  // Turns the raw events since the last call into this frame's state.
  void BeginFrame();

  // This frame's state.
  const std::vector<Touch>& touches() const { return touches_; }  // with multiTouch off, finger 0 only
  int touchCount() const { return static_cast<int>(touches_.size()); }
  bool GetMouseButtonDown() const { return mouseDown_; }
  bool GetMouseButton() const { return mouseHeld_; }
  bool GetMouseButtonUp() const { return mouseUp_; }
  Vec2 mousePosition() const { return mousePosition_; }
  float wheelDelta() const { return wheel_; }
  bool backPressed() const { return back_; }
  bool functionKeyPressed(int number) const { return number >= 1 && number <= 12 && (functionKeys_ >> number & 1u); }
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }

  bool multiTouchEnabled = true;

 private:
  struct Event { enum Kind { Down, Move, Up } kind; int finger; Vec2 position; };
  std::vector<Event> pending_;
  float pendingWheel_ = 0;
  bool pendingBack_ = false;
  unsigned pendingFunctionKeys_ = 0;

    // endShown: the Ended phase has been reported. A finger that went down and up between two
  // frames shows Began first and Ended on the next frame, so no tap loses its release.
  struct Finger { int id; Vec2 position; Vec2 last; bool down; bool began; bool ended; bool endShown; };
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false;
  Vec2 mousePosition_;
  float wheel_ = 0;
  bool back_ = false;
  unsigned functionKeys_ = 0;
  int width_ = 450, height_ = 800;
};

}  // namespace engine
