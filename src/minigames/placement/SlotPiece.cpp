/*
 * Shows a piece's state and passes its pointer and trigger events to its SlotGame, which decides
 * what they mean; without a game they do nothing. ShowHeld is more than a visual switch, as it
 * sets the flag that SlotGame tests before it drags or drops.
 */
#include "minigames/placement/SlotPiece.h"

#include "engine/core/Transform.h"
#include "minigames/placement/SlotGame.h"

void SlotPiece::Paint(engine::Color color) {
  for (auto& m : mesh)
    if (m) m->SetColor(color);
}

void SlotPiece::ShowHeld(bool shown) {
  held_ = shown;
  if (hand) hand->SetActive(shown);
  if (placingMesh) placingMesh->SetActive(shown);
}

void SlotPiece::Place(engine::Vec3 localPosition, engine::Vec3 localEuler) {
  transform().SetLocalPosition(localPosition);
  transform().SetLocalEulerAngles(localEuler);
  // The hand gets the piece's local coordinates, so it must share the piece's parent to appear
  // above it.
  if (hand) hand->transform().SetLocalPosition(localPosition + engine::Vec3{0, handLift, 0});
}

void SlotPiece::OnMouseDown() {
  if (game) game->PickUp(*this);
}

void SlotPiece::OnMouseDrag() {
  if (game) game->Drag(*this);
}

void SlotPiece::OnMouseUp() {
  if (game) game->Drop(*this);
}

void SlotPiece::OnTriggerEnter(engine::Collider& other) {
  if (game) game->Contact(*this, other, true);
}

void SlotPiece::OnTriggerExit(engine::Collider& other) {
  if (game) game->Contact(*this, other, false);
}
