/*
 * Keeps a dragged object under the pointer at the camera depth it had when it was taken. PickUp
 * stores the object's screen point and its gap to the pointer's world point, and Follow adds that
 * gap to wherever the pointer is now, so the object does not jump to the pointer. PickUp has to
 * run before Follow, with the same depthShift.
 */
#include "minigames/placement/PointerDrag.h"

#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "engine/core/Engine.h"

engine::Vec3 PointerDrag::UnderPointer(engine::Engine& engine, float depth) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return {};
  // The input the UI reads when there is one, as the world pointer does.
  const engine::Input* input = nullptr;
  if (auto* ui = engine.Get<engine::ui::UiSystem>()) input = &ui->input();
  else if (engine::Platform* platform = engine::Platform::Of(engine)) input = &platform->input();
  if (!input) return {};
  const engine::Vec2 pointer = input->mousePosition();
  return camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

void PointerDrag::PickUp(engine::Engine& engine, const engine::Transform& piece, float depthShift) {
  const engine::Camera* camera = engine::Camera::main();
  screenPoint = camera ? camera->WorldToScreenPoint(piece.position()) : engine::Vec3{};
  offset = piece.position() - UnderPointer(engine, screenPoint.z + depthShift);
}

engine::Vec3 PointerDrag::Follow(engine::Engine& engine, float depthShift) const {
  return UnderPointer(engine, screenPoint.z + depthShift) + offset;
}
