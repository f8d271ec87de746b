#include "engine/interaction/WorldPointerSystem.h"

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace engine {

WorldPointerSystem::WorldPointerSystem(Engine& engine, Input& input, PhysicsWorld& physics)
    : engine_(engine), input_(input), pointer_(physics) {}

void WorldPointerSystem::DispatchInput() {
  PointerState state{input_.GetMouseButtonDown(), input_.GetMouseButton(), input_.GetMouseButtonUp()};
  auto* ui = engine_.Get<ui::UiSystem>();
  const bool uiHasPointer = ui && (ui->PointerCaptured(0) || ui->pointerOverUi());
  Camera* camera = Camera::main();
  if (!camera) {
    // Without a camera there is no world under the pointer; a held press still gets released.
    pointer_.Process(Ray{{0, 0, 0}, {0, 0, 1}}, state, true);
    return;
  }
  pointer_.Process(camera->ScreenPointToRay(input_.mousePosition()), state, uiHasPointer);
}

}  // namespace engine
