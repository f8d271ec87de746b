/*
 * Turns pointer positions into world places for a dragged piece. PickUp has to run first, because
 * Follow reuses the depth and the offset it stored. Both calls need the same depth shift, or the
 * piece jumps on the first move.
 */
#include "minigames/PointerDrag.h"

#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "engine/core/Engine.h"

const engine::Input* PointerDrag::Pointer(engine::Engine& engine) {
  if (auto* ui = engine.Get<engine::ui::UiSystem>()) return &ui->input();
  if (engine::Platform* platform = engine::Platform::Of(engine)) return &platform->input();
  return nullptr;
}

engine::Vec3 PointerDrag::UnderPointer(engine::Engine& engine, float depth) {
  const engine::Camera* camera = engine::Camera::main();
  const engine::Input* input = Pointer(engine);
  // Without a camera or an input this gives the world origin, so Follow then returns the bare
  // offset.
  if (!camera || !input) return {};
  const engine::Vec2 pointer = input->mousePosition();
  return camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

void PointerDrag::PickUp(engine::Engine& engine, const engine::Transform& piece, float depthShift) {
  const engine::Camera* camera = engine::Camera::main();
  screenPoint = camera ? camera->WorldToScreenPoint(piece.position()) : engine::Vec3{};
  // With the piece at x 5 and the pointer's point at x 4 the offset is 1; a pointer moved to x 6
  // then puts the piece at x 7.
  offset = piece.position() - UnderPointer(engine, screenPoint.z + depthShift);
}

engine::Vec3 PointerDrag::Follow(engine::Engine& engine, float depthShift) const {
  return UnderPointer(engine, screenPoint.z + depthShift) + offset;
}
