/*
 * Casts a ray each frame and turns the object it hits into mouse callbacks. Process works in a
 * fixed order: press, then release or drag, then hover. Each stage goes through Send, which calls
 * one MouseListener hook on the target's active listeners. The pressed and hovered objects persist
 * between frames as Ref handles, because a callback may destroy either of them.
 */
#include "engine/physics/WorldPointer.h"

#include <utility>
#include <vector>

#include "engine/physics/CallbackGuard.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MouseListener.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Listeners are gathered before any is called: a callback may change the object.
void Send(GameObject* target, const char* name, void (MouseListener::*hook)()) {
  // A null target is normal here: Process passes null when the ray hits nothing, so the callers
  // need no check of their own.
  if (!target || target->destroyPending() || !target->activeInHierarchy()) return;
  std::vector<std::pair<Ref<Component>, MouseListener*>> listeners;
  for (MouseListener* listener : target->GetComponents<MouseListener>())
    if (auto* component = dynamic_cast<Component*>(listener); component && component->IsActiveAndEnabled())
      listeners.emplace_back(Ref<Component>(component), listener);
  // Each Ref is tested just before its call, since an earlier listener in the list may have
  // destroyed a later one.
  for (auto& [component, listener] : listeners)
    if (component) GuardedCallback(name, *target, [&, l = listener] { (l->*hook)(); });
}

}  // namespace

WorldPointer::WorldPointer(PhysicsWorld& world) : world_(&world) {}

void WorldPointer::Process(const Ray& ray, const PointerState& pointer, bool uiCapturedPointer) {
  hit_.reset();
  if (PhysicsWorld* world = world_.Get(); world && !uiCapturedPointer) hit_ = world->Raycast(ray, maxDistance, options);
  // Read afresh at each stage: an earlier callback may have destroyed it.
  Ref<GameObject> under(hit_ ? hit_->gameObject() : nullptr);

  if (pointer.down && !uiCapturedPointer) Press(under.Get());
  // A press and release in the same frame sends down above and up here. Testing held as well ends
  // a press whose up event never arrived. Drag starts on the frame after the press.
  if (pressed_ && (pointer.up || !pointer.held)) Release(under.Get());
  else if (GameObject* held = pressed_.Get(); held && !pointer.down) Send(held, "OnMouseDrag", &MouseListener::OnMouseDrag);
  Hover(under.Get());
}

void WorldPointer::Press(GameObject* target) {
  // A press without a release in between (a lost pointer-up) still lets go of the old object.
  if (pressed_) Release(nullptr);
  pressed_.Reset(target);
  Send(target, "OnMouseDown", &MouseListener::OnMouseDown);
}

void WorldPointer::Release(GameObject* under) {
  GameObject* target = pressed_.Get();
  // Cleared before the callbacks run, so they already see pressed() as null.
  pressed_.Reset();
  // When Press calls this with null to drop an old object, the comparison fails and that object
  // gets OnMouseUp without the click.
  if (target == under) Send(target, "OnMouseUpAsButton", &MouseListener::OnMouseUpAsButton);
  Send(target, "OnMouseUp", &MouseListener::OnMouseUp);
}

void WorldPointer::Hover(GameObject* under) {
  GameObject* previous = hovered_.Get();
  if (under != previous) {
    Send(previous, "OnMouseExit", &MouseListener::OnMouseExit);
    // Changed between the two calls: hovered() is still the old object during exit and already the
    // new one during enter.
    hovered_.Reset(under);
    Send(under, "OnMouseEnter", &MouseListener::OnMouseEnter);
  }
  Send(under, "OnMouseOver", &MouseListener::OnMouseOver);
}

}  // namespace engine
