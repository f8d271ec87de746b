#pragma once
// Turns SDL events into Input calls and lifecycle reports. Kept apart from the window so the
// mapping can be checked with hand-made events. The mouse is finger 0; touch fingers take the
// lowest free number, so a lone touch also drives the mouse-style API. Mouse events that SDL
// synthesises from touches are dropped: the touch itself already arrived.
#include <SDL.h>

#include <vector>

#include "engine/platform/Input.h"

namespace engine {

enum class LifecycleEvent { None, FocusLost, FocusGained, Quit, Resized };

class SdlEventTranslator {
 public:
  void SetWindowSize(int width, int height);
  LifecycleEvent Translate(const SDL_Event& event, Input& input);
  int activeFingers() const { return static_cast<int>(fingers_.size()); }

 private:
  struct Finger { SDL_FingerID sdlId; int slot; };
  Vec2 TouchPosition(const SDL_TouchFingerEvent& e) const;
  int SlotFor(SDL_FingerID id);
  int TakeSlot(SDL_FingerID id);
  void ReleaseSlot(SDL_FingerID id);
  void TranslateTouch(const SDL_TouchFingerEvent& e, Input& input);
  void TranslateMouse(const SDL_Event& e, Input& input);
  LifecycleEvent TranslateWindow(const SDL_WindowEvent& e, Input& input);

  std::vector<Finger> fingers_;
  int width_ = 450, height_ = 800;
};

}  // namespace engine
