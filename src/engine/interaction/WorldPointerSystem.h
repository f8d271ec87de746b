#pragma once
// The one path from the pointer to objects with colliders: each frame, after the UI has had its
// turn, a ray from the main camera through finger 0 goes to the physics world's pointer router.
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/physics/WorldPointer.h"

namespace engine {

class Engine;
class Input;
class PhysicsWorld;
namespace ui { class UiSystem; }

class WorldPointerSystem : public EngineSystem {
 public:
  // Register after the UI system, so its capture of this frame's pointer is known.
  WorldPointerSystem(Engine& engine, Input& input, PhysicsWorld& physics);
  void DispatchInput() override;
  WorldPointer& pointer() { return pointer_; }

 private:
  Engine& engine_;
  Input& input_;
  WorldPointer pointer_;
};

}  // namespace engine
