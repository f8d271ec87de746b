#include "engine/physics/WorldPointer.h"

#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/MouseListener.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Listeners are gathered before any is called: a callback may change the object.
template <class Call>
void Send(GameObject* target, Call&& call) {
  if (!target || target->destroyPending() || !target->activeInHierarchy()) return;
  std::vector<std::pair<Ref<Component>, MouseListener*>> listeners;
  for (MouseListener* listener : target->GetComponents<MouseListener>())
    if (auto* component = dynamic_cast<Component*>(listener); component && component->IsActiveAndEnabled())
      listeners.emplace_back(Ref<Component>(component), listener);
  for (auto& [component, listener] : listeners)
    if (component) call(*listener);
}

}  // namespace

WorldPointer::WorldPointer(PhysicsWorld& world) : world_(&world) {}

void WorldPointer::Process(const Ray& ray, const PointerState& pointer, bool uiCapturedPointer) {
  hit_.reset();
  if (PhysicsWorld* world = world_.Get(); world && !uiCapturedPointer) hit_ = world->Raycast(ray, maxDistance, options);
  GameObject* under = hit_ ? hit_->gameObject() : nullptr;

  if (pointer.down && !uiCapturedPointer) Press(under);
  if (pressed_ && (pointer.up || !pointer.held)) Release(under);
  else if (GameObject* held = pressed_.Get(); held && !pointer.down) Send(held, [](MouseListener& l) { l.OnMouseDrag(); });
  Hover(under);
}

void WorldPointer::Press(GameObject* target) {
  // A press without a release in between (a lost pointer-up) still lets go of the old object.
  if (pressed_) Release(nullptr);
  pressed_.Reset(target);
  Send(target, [](MouseListener& l) { l.OnMouseDown(); });
}

void WorldPointer::Release(GameObject* under) {
  GameObject* target = pressed_.Get();
  pressed_.Reset();
  if (target == under) Send(target, [](MouseListener& l) { l.OnMouseUpAsButton(); });
  Send(target, [](MouseListener& l) { l.OnMouseUp(); });
}

void WorldPointer::Hover(GameObject* under) {
  GameObject* previous = hovered_.Get();
  if (under != previous) {
    Send(previous, [](MouseListener& l) { l.OnMouseExit(); });
    hovered_.Reset(under);
    Send(under, [](MouseListener& l) { l.OnMouseEnter(); });
  }
  Send(under, [](MouseListener& l) { l.OnMouseOver(); });
}

}  // namespace engine
