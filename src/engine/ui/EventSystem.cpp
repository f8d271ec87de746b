/*
 * Tracks each pointer from hover through press, drag and release, and calls the handler interfaces
 * on the objects concerned. Process first releases pointers that vanished, then walks the touches,
 * then handles mouse hover and wheel, and last works out whether the UI holds a pointer. Press
 * fixes the press and drag targets, Move may turn the press into a drag, and Release delivers the
 * closing events before clearing that state. Objects are kept as Ref between calls, since handlers
 * may change the scene.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {

// Lists the hit object first and its root last; Hover relies on this order.
std::vector<Ref<GameObject>> Chain(GameObject* hit) {
  std::vector<Ref<GameObject>> chain;
  for (GameObject* o = hit; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    chain.emplace_back(o);
  return chain;
}

bool InChain(const std::vector<Ref<GameObject>>& chain, GameObject* o) {
  return std::any_of(chain.begin(), chain.end(), [o](const Ref<GameObject>& r) { return r.Get() == o; });
}

// Canvas units per window pixel for the object's canvas, y flipped (canvas y is up).
Vec2 ToCanvasDelta(GameObject* object, Vec2 delta) {
  // Dividing by the scale turns pixels into canvas units: at scale 2, a delta of (10, 6) becomes
  // (5, -3).
  Canvas* canvas = object ? object->GetComponentInParent<Canvas>() : nullptr;
  float scale = canvas ? canvas->scaleFactor() : 1;
  return {delta.x / scale, -delta.y / scale};
}

}  // namespace

EventSystem::Pointer& EventSystem::PointerFor(int id) {
  for (Pointer& p : pointers_)
    if (p.id == id) return p;
  // Adding a pointer can move the vector's elements, so references obtained earlier must not be
  // used after this.
  pointers_.push_back({});
  pointers_.back().id = id;
  return pointers_.back();
}

GameObject* EventSystem::HitAt(const UiLayout& layout, Vec2 screen) const {
  const UiElement* e = layout.Raycast(screen);
  return e ? &e->graphic->gameObject() : nullptr;
}

PointerEventData EventSystem::EventFor(const Pointer& p, GameObject* hit, Vec2 delta) const {
  PointerEventData e;
  e.pointerId = p.id;
  e.position = p.position;
  e.delta = delta;
  e.pressPosition = p.pressPosition;
  // During a drag the units are those of the dragged object's canvas, whatever lies under the
  // pointer.
  e.canvasDelta = ToCanvasDelta(p.drag ? p.drag.Get() : hit, delta);
  e.pointerPress = p.press;
  e.pointerDrag = p.drag;
  e.pointerCurrentRaycast = Ref<GameObject>(hit);
  e.dragging = p.dragging;
  return e;
}

void EventSystem::Process(const Input& input, const UiLayout& layout) {
  // Carries over presses still held from the last frame. Press can set the flag later, and Release
  // leaves it alone, so a tap that starts and ends within one frame still counts as captured.
  for (Pointer& p : pointers_) p.frameCaptured = p.captured && p.down;
  std::vector<int> present;
  for (const Touch& t : input.touches()) present.push_back(t.fingerId);
  // Fingers released between frames without an Ended phase reaching us.
  for (Pointer& p : pointers_)
    if (p.down && std::find(present.begin(), present.end(), p.id) == present.end())
      Release(p, HitAt(layout, p.position), false);

  for (const Touch& t : input.touches()) {
    Pointer& p = PointerFor(t.fingerId);
    p.seen = true;
    GameObject* hit = HitAt(layout, t.position);
    switch (t.phase) {
      case PointerPhase::Began:
        // A new press on a finger still marked down closes the old press first, so its handlers
        // get their release.
        if (p.down) Release(p, HitAt(layout, p.position), false);
        p.position = t.position;
        Hover(p, hit);
        Press(p, hit);
        break;
      case PointerPhase::Moved:
      case PointerPhase::Stationary:
        Hover(p, hit);
        if (p.down) Move(p, t.position, hit);
        p.position = t.position;
        break;
      case PointerPhase::Ended:
      case PointerPhase::Canceled:
        // The last stretch of travel is handled before the release, so it can still start a drag
        // and rule out a click.
        if (p.down) Move(p, t.position, hit);
        p.position = t.position;
        Hover(p, hit);
        if (p.down) Release(p, hit, t.phase == PointerPhase::Canceled);
        break;
    }
  }

  // The mouse hovers without a press once it has moved or pressed.
  Pointer& mouse = PointerFor(0);
  if (input.mousePosition() != lastMouse_) mouse.seen = true;
  lastMouse_ = input.mousePosition();
  // While touch 0 is in the input, the loop above has already handled its hover.
  if (!mouse.down && std::find(present.begin(), present.end(), 0) == present.end() && mouse.seen) {
    mouse.position = input.mousePosition();
    Hover(mouse, HitAt(layout, mouse.position));
  }
  if (input.wheelDelta() != 0) {
    GameObject* hit = HitAt(layout, input.mousePosition());
    PointerEventData e = EventFor(mouse, hit, {});
    e.scrollDelta = input.wheelDelta();
    ExecuteOn<IScrollHandler>(FindHandler<IScrollHandler>(hit), [&](IScrollHandler& h) { h.OnScroll(e); });
  }

  overUi_ = false;
  for (const Pointer& p : pointers_) {
    bool active = p.down || (p.id == 0 && p.seen);
    if (active && (p.frameCaptured || (HitAt(layout, p.position) != nullptr))) overUi_ = true;
  }
}

void EventSystem::Hover(Pointer& p, GameObject* hit) {
  std::vector<Ref<GameObject>> chain = Chain(hit);
  PointerEventData e = EventFor(p, hit, {});
  // Exits run from the innermost object outwards and enters from the outermost inwards; ancestors
  // common to both chains get neither.
  for (const Ref<GameObject>& old : p.hovered)
    if (old && !InChain(chain, old.Get()))
      ExecuteOn<IPointerExitHandler>(old.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (!InChain(p.hovered, it->Get()))
      ExecuteOn<IPointerEnterHandler>(it->Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
  p.hovered = std::move(chain);
}

void EventSystem::Press(Pointer& p, GameObject* hit) {
  p.down = true;
  // Decided once at the press: a finger that went down on the UI stays captured when it slides
  // off, and one that went down elsewhere isn't captured by sliding on.
  p.captured = hit != nullptr;
  p.frameCaptured = p.captured;
  p.pressPosition = p.position;
  p.dragging = false;
  p.eligibleForClick = true;
  p.rawPress.Reset(hit);
  GameObject* down = FindHandler<IPointerDownHandler>(hit);
  // An object with only a click handler still has to be remembered, or Release could not match the
  // click to it.
  p.press.Reset(down ? down : FindHandler<IPointerClickHandler>(hit));
  p.drag.Reset(FindHandler<IDragHandler>(hit));
  PointerEventData e = EventFor(p, hit, {});
  ExecuteOn<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  if (p.drag) {
    e = EventFor(p, hit, {});
    ExecuteOn<IInitializePotentialDragHandler>(p.drag.Get(),
                                               [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
  }
}

void EventSystem::Move(Pointer& p, Vec2 position, GameObject* hit) {
  Vec2 delta = position - p.position;
  p.position = position;
  if (!p.drag) return;
  // Distance is measured from the press point, so slow movement adds up: with the default
  // threshold of 10, a press at (100, 100) becomes a drag at (100, 110). The begin event carries
  // that whole offset as its delta, while the OnDrag that follows carries just the latest step.
  if (!p.dragging && (position - p.pressPosition).Length() >= dragThreshold) {
    p.dragging = true;
    PointerEventData e = EventFor(p, hit, position - p.pressPosition);
    ExecuteOn<IBeginDragHandler>(p.drag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    // A drag taken by another object (a scroll view under a button) cancels the press.
    if (p.press != p.drag) {
      e = EventFor(p, hit, {});
      ExecuteOn<IPointerUpHandler>(p.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
      p.press.Reset();
    }
    p.eligibleForClick = false;
  }
  if (p.dragging && (delta.x != 0 || delta.y != 0)) {
    PointerEventData e = EventFor(p, hit, delta);
    ExecuteOn<IDragHandler>(p.drag.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
  }
}

void EventSystem::Release(Pointer& p, GameObject* hit, bool canceled) {
  // Built before the fields are reset, so handlers still see the press and drag objects.
  PointerEventData e = EventFor(p, hit, {});
  GameObject* pressed = p.press.Get();
  ExecuteOn<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  GameObject* clickHandler = FindHandler<IPointerClickHandler>(hit);
  // Compared with the nearest click handler under the release point, so releasing on another child
  // of the same button still clicks.
  if (!canceled && pressed && pressed == clickHandler && p.eligibleForClick)
    ExecuteOn<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  // The drop target hears of the drop before the dragged object gets its end event. A cancelled
  // drag skips the drop but still ends.
  if (!canceled && p.dragging)
    ExecuteOn<IDropHandler>(FindHandler<IDropHandler>(hit), [&](IDropHandler& h) { h.OnDrop(e); });
  if (p.dragging) ExecuteOn<IEndDragHandler>(p.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  p.down = false;
  p.captured = false;
  p.dragging = false;
  p.eligibleForClick = false;
  p.press.Reset();
  p.rawPress.Reset();
  p.drag.Reset();
  // A lifted finger no longer hovers anything; the mouse keeps hovering.
  if (p.id != 0) Hover(p, nullptr);
}

bool EventSystem::PointerCaptured(int fingerId) const {
  for (const Pointer& p : pointers_)
    if (p.id == fingerId) return p.frameCaptured;
  return false;
}

GameObject* EventSystem::PressedObject(int fingerId) const {
  // Returns the element actually hit, even if it has no handlers itself.
  for (const Pointer& p : pointers_)
    if (p.id == fingerId) return p.rawPress.Get();
  return nullptr;
}

GameObject* EventSystem::DraggedObject(int fingerId) const {
  for (const Pointer& p : pointers_)
    if (p.id == fingerId && p.dragging) return p.drag.Get();
  return nullptr;
}

}  // namespace engine::ui
