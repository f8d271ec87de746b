/*
 * Slides one knob along its rail with the pointer. The press records the pointer's depth, the
 * knob's place and the pointer's place; each drag is measured from these and clamped by SetZ. The
 * board in `game` decides whether a drag is taken and is told of presses and releases.
 */
#include "minigames/faders/Fader.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "minigames/faders/FaderBoard.h"

float Fader::z() const { return transform().localPosition().z; }

void Fader::SetZ(float value) {
  // Here min is the larger z and max the smaller. With min 0.8 and max -0.8, a value of 1 becomes
  // 0.8 and -1 becomes -0.8.
  if (value >= min) value = min;
  if (value <= max) value = max;
  transform().SetLocalPosition({0, kHeight, value});
}

void Fader::ShowHand(bool shown) {
  if (hand) hand->SetActive(shown);
}

engine::Vec3 Fader::PointerWorld() const {
  const engine::Camera* camera = engine::Camera::main();
  auto* ui = engine().Get<engine::ui::UiSystem>();
  if (!camera || !ui) return transform().position();
  const engine::Vec2 p = ui->input().mousePosition();
  return camera->ScreenToWorldPoint({p.x, p.y, dragStartDistance});
}

bool Fader::PointerHeld() const {
  auto* ui = engine().Get<engine::ui::UiSystem>();
  return ui && ui->input().GetMouseButton();
}

void Fader::OnMouseDown() {
  if (!game || !game->TakesDrag()) return;
  dragEnabled = true;
  dragStartPosition = transform().localPosition();
  // The knob's own place, so the depth is the same wherever the set stands.
  const engine::Camera* camera = engine::Camera::main();
  // The depth must be set before startPos is read, because PointerWorld projects at that depth.
  dragStartDistance = camera ? (camera->transform().position() - transform().position()).Length() : 0;
  ShowHand(true);
  startPos = PointerWorld();
  game->Pressed(*this);
}

// Relative travel keeps the grip: from z 0.2, a pointer raised by 0.3 gives -0.1. Otherwise the
// knob goes straight to the pointer's height, measured down from the rail's origin.
void Fader::OnMouseDrag() {
  if (!game || !game->TakesDrag() || !dragEnabled) return;
  const engine::Vec3 p = PointerWorld();
  // The rail runs up the board with local z growing downwards, so moving up lowers z.
  if (travel == FaderTravel::Relative) SetZ(dragStartPosition.z - (p.y - startPos.y));
  else if (const engine::Transform* rail = transform().parent()) SetZ(rail->position().y - p.y);
}

void Fader::OnMouseUp() {
  if (game) game->Released(*this);
}

void Fader::Update() {
  // The drag ends here once the button is up, even if no release reached this knob.
  if (dragEnabled && !PointerHeld()) dragEnabled = false;
}
