/*
 * Queues raw pointer events and folds them into one snapshot per frame. The pointer calls only
 * append to pending_; BeginFrame replays that queue in arrival order over the fingers it
 * remembers, then derives the mouse state from finger 0 and the touch list from all of them.
 * Wheel, back and function keys are moved from pending fields to current ones, so readers see
 * steady values until the next BeginFrame.
 */
#include "engine/platform/Input.h"

#include <algorithm>

namespace engine {

void Input::PointerDown(int fingerId, Vec2 position) { pending_.push_back({Event::Down, fingerId, position}); }
void Input::PointerMove(int fingerId, Vec2 position) { pending_.push_back({Event::Move, fingerId, position}); }
void Input::PointerUp(int fingerId, Vec2 position) { pending_.push_back({Event::Up, fingerId, position}); }

void Input::BeginFrame() {
  // Fingers whose end was reported last frame are gone now.
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.endShown; }),
                 fingers_.end());
  // Must come before the replay: last then holds the previous frame's position, and deltaPosition
  // covers the whole frame however many moves arrive.
  for (Finger& f : fingers_) { f.began = false; f.last = f.position; }

  // Kept for comparison after the replay, so that going from held to not held reads as a release.
  bool mouseWasHeld = mouseHeld_;
  mouseDown_ = mouseUp_ = false;
  for (const Event& e : pending_) {
    if (!multiTouchEnabled && e.finger != 0) continue;
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == e.finger; });
    switch (e.kind) {
      case Event::Down:
        // A Down for a finger still in the list reuses its entry, so one id never shows up twice
        // in touches_.
        if (it == fingers_.end()) fingers_.push_back({e.finger, e.position, e.position, true, true, false, false});
        else { it->position = e.position; it->down = true; it->began = true; it->ended = false; it->endShown = false; }
        if (e.finger == 0) mouseDown_ = true;
        break;
      case Event::Move:
        if (it != fingers_.end()) it->position = e.position;
        if (e.finger == 0) mousePosition_ = e.position;
        break;
      case Event::Up:
        if (it != fingers_.end()) { it->position = e.position; it->down = false; it->ended = true; }
        if (e.finger == 0) mouseUp_ = true;
        break;
    }
    if (e.finger == 0) mousePosition_ = e.position;
  }
  pending_.clear();

  const Finger* mouse = nullptr;
  for (const Finger& f : fingers_) if (f.id == 0) mouse = &f;
  mouseHeld_ = mouse && mouse->down;
  // A press and release inside one frame still reads as a press this frame and a release.
  if (mouseWasHeld && !mouseHeld_) mouseUp_ = true;

  touches_.clear();
  for (Finger& f : fingers_) {
    PointerPhase phase = f.began ? PointerPhase::Began
                       : f.ended ? PointerPhase::Ended
                       : (f.position == f.last ? PointerPhase::Stationary : PointerPhase::Moved);
    // Set only when Ended is the phase actually reported. A finger that began and ended in this
    // frame reports Began, so it survives the next erase and can report Ended then.
    if (phase == PointerPhase::Ended) f.endShown = true;
    touches_.push_back({f.id, f.position, f.position - f.last, phase});
  }

  wheel_ = pendingWheel_;
  pendingWheel_ = 0;
  back_ = pendingBack_;
  pendingBack_ = false;
  functionKeys_ = pendingFunctionKeys_;
  pendingFunctionKeys_ = 0;
}

}  // namespace engine
