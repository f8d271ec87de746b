#pragma once
// Turns the frame's pointer state into UI events (see EventHandlers.h for what goes where).
// Each finger is tracked on its own; the mouse is finger 0 and also hovers without a press.
// A finger that vanishes from the input without a release is released where it was last seen.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiLayout.h"

namespace engine::ui {

class EventSystem {
 public:
  // Window pixels a pointer must travel after a press before it becomes a drag.
  float dragThreshold = 10;

  void Process(const Input& input, const UiLayout& layout);

  // A pointer over a UI element that takes hits, or pressed on one: the world must not react.
  bool pointerOverUi() const { return overUi_; }
  bool PointerCaptured(int fingerId) const;
  // The element the pointer pressed (null when none or not pressed).
  GameObject* PressedObject(int fingerId) const;
  GameObject* DraggedObject(int fingerId) const;

  // Finds the first object from `object` upwards with an enabled component implementing H.
  template <class H>
  static GameObject* FindHandler(GameObject* object);

 private:
  struct Pointer {
    int id = 0;
    bool down = false;
    bool captured = false;
    Vec2 position, pressPosition;
    Ref<GameObject> press, rawPress, drag;
    std::vector<Ref<GameObject>> hovered;  // the hit object and its ancestors
    bool dragging = false;
    bool eligibleForClick = false;
    bool seen = false;
    bool frameCaptured = false;  // pressed on the UI at some point of this frame
  };
  Pointer& PointerFor(int id);
  void Hover(Pointer& p, GameObject* hit);
  void Press(Pointer& p, GameObject* hit);
  void Move(Pointer& p, Vec2 position, GameObject* hit);
  void Release(Pointer& p, GameObject* hit, bool canceled);
  PointerEventData EventFor(const Pointer& p, GameObject* hit, Vec2 delta) const;
  GameObject* HitAt(const UiLayout& layout, Vec2 screen) const;

  std::vector<Pointer> pointers_;
  bool overUi_ = false;
  Vec2 lastMouse_;
};

}  // namespace engine::ui

#include "engine/ui/EventSystemDetail.h"
