/*
 * Turns SDL events into calls on Input and returns those that concern the window or the app as a
 * LifecycleEvent for the caller to act on. The mouse enters as finger 0. Touches go through a
 * table that gives each new SDL finger the lowest free slot, so the first touch is also finger 0
 * and drives the mouse state. Touch positions are scaled by the window size kept here, which
 * resize events update.
 */
#include "engine/platform/SdlEventTranslator.h"

#include <algorithm>

namespace engine {

void SdlEventTranslator::SetWindowSize(int width, int height) {
  width_ = width;
  height_ = height;
}

LifecycleEvent SdlEventTranslator::Translate(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_QUIT:
      return LifecycleEvent::Quit;
    case SDL_APP_WILLENTERBACKGROUND:
      return LifecycleEvent::FocusLost;
    case SDL_APP_DIDENTERFOREGROUND:
      return LifecycleEvent::FocusGained;
    case SDL_WINDOWEVENT:
      return TranslateWindow(event.window, input);
    case SDL_KEYDOWN:
      // Repeats are ignored, so holding the key down counts as one press.
      if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
        input.BackKey();
      // SDL's codes for F1 to F12 are consecutive, so F3 gives 2 + 1 = 3.
      if (!event.key.repeat && event.key.keysym.sym >= SDLK_F1 && event.key.keysym.sym <= SDLK_F12)
        input.FunctionKey(static_cast<int>(event.key.keysym.sym - SDLK_F1) + 1);
      return LifecycleEvent::None;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      TranslateTouch(event.tfinger, input);
      return LifecycleEvent::None;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      TranslateMouse(event, input);
      return LifecycleEvent::None;
    default:
      return LifecycleEvent::None;
  }
}

LifecycleEvent SdlEventTranslator::TranslateWindow(const SDL_WindowEvent& e, Input& input) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return LifecycleEvent::FocusLost;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return LifecycleEvent::FocusGained;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Both copies must change together: this one scales touches, while Input's is what its
      // readers get as the screen size.
      SetWindowSize(e.data1, e.data2);
      input.SetWindowSize(e.data1, e.data2);
      return LifecycleEvent::Resized;
    default:
      return LifecycleEvent::None;
  }
}

void SdlEventTranslator::TranslateMouse(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = e.button;
      // SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID. The touch already
      // arrives as a finger event, so taking both would count it twice.
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
      Vec2 p{static_cast<float>(b.x), static_cast<float>(b.y)};
      if (e.type == SDL_MOUSEBUTTONDOWN) input.PointerDown(0, p);
      else input.PointerUp(0, p);
      return;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      input.PointerMove(0, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      return;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      // Already in the direction the desktop's scroll setting asks for.
      input.Wheel(e.wheel.preciseY);
      return;
    }
    default:
      return;
  }
}

Vec2 SdlEventTranslator::TouchPosition(const SDL_TouchFingerEvent& e) const {
  // SDL gives touch positions as fractions of the window: 0.5 across a width of 450 is 225.
  // Clamping keeps a fraction outside 0 to 1 on the window's edge.
  return {Clamp01(e.x) * static_cast<float>(width_), Clamp01(e.y) * static_cast<float>(height_)};
}

void SdlEventTranslator::TranslateTouch(const SDL_TouchFingerEvent& e, Input& input) {
  Vec2 p = TouchPosition(e);
  if (e.type == SDL_FINGERDOWN) {
    input.PointerDown(TakeSlot(e.fingerId), p);
    return;
  }
  int slot = SlotFor(e.fingerId);
  if (slot < 0) return;  // a finger that went down before the window saw it
  if (e.type == SDL_FINGERMOTION) {
    input.PointerMove(slot, p);
  } else {
    input.PointerUp(slot, p);
    // Freed only after PointerUp has been given the slot; from here the next finger down may take
    // the same number.
    ReleaseSlot(e.fingerId);
  }
}

// Returns -1 for a finger that holds no slot, which TranslateTouch uses to drop its moves and ups.
int SdlEventTranslator::SlotFor(SDL_FingerID id) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.sdlId == id; });
  return it == fingers_.end() ? -1 : it->slot;
}

int SdlEventTranslator::TakeSlot(SDL_FingerID id) {
  // A second down for a known finger keeps its slot, so the table holds one entry per SDL id.
  if (int existing = SlotFor(id); existing >= 0) return existing;
  // Searches upwards from 0 for a free number: with slots 0 and 2 taken, the new finger gets 1.
  // Slots of the other fingers stay unchanged while they are down.
  int slot = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.slot == slot; })) ++slot;
  fingers_.push_back({id, slot});
  return slot;
}

void SdlEventTranslator::ReleaseSlot(SDL_FingerID id) {
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.sdlId == id; }),
                 fingers_.end());
}

}  // namespace engine
