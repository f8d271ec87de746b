#pragma once
// Routes the pointer to objects with colliders through a ray from the main camera. The input
// system calls Process once per frame with the camera ray through the pointer.
//
// Press goes to the nearest object under the pointer; drag and release go to the object that was
// pressed, even after the pointer left it; enter, over and exit follow the object under the
// pointer. When the UI has the pointer the world sees nothing under it (the hovered object gets
// exit and no new press starts), but a press already held on a world object still gets its drag
// and release, so nothing is left half-dragged.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class PhysicsWorld;

struct PointerState {
  bool down = false;  // went down this frame
  bool held = false;  // is down now
  bool up = false;    // went up this frame
};

class WorldPointer {
 public:
  explicit WorldPointer(PhysicsWorld& world);

  void Process(const Ray& ray, const PointerState& pointer, bool uiCapturedPointer);

  GameObject* hovered() const { return hovered_.Get(); }
  GameObject* pressed() const { return pressed_.Get(); }
  // The hit under the pointer in the last Process, if any.
  const std::optional<RaycastHit>& hit() const { return hit_; }

  float maxDistance = 1000.0f;
  RaycastOptions options;  // triggers are hit too, so trigger-only pieces can be picked up

 private:
  void Press(GameObject* target);
  void Release(GameObject* under);
  void Hover(GameObject* under);

  Ref<PhysicsWorld> world_;
  Ref<GameObject> hovered_;
  Ref<GameObject> pressed_;
  std::optional<RaycastHit> hit_;
};

}  // namespace engine
