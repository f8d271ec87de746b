/*
 * Forwards one record's pointer and trigger events to its game, and carries out the moves, colours
 * and hand display the game asks for. Without a game the events are dropped.
 */
#include "minigames/placement/DeckRecord.h"

#include "engine/core/Transform.h"
#include "minigames/placement/DeckGame.h"

void DeckRecord::SetHeld(bool held) {
  held_ = held;
  if (hand) hand->SetActive(held);
}

void DeckRecord::Paint(engine::Color color) {
  for (auto& m : mesh)
    if (m) m->SetColor(color);
}

// The hand gets the same local coordinates plus 0.4 in height, so it lines up only while both
// share a parent frame.
void DeckRecord::Place(engine::Vec3 localPosition) {
  transform().SetLocalPosition(localPosition);
  if (hand) hand->transform().SetLocalPosition(localPosition + engine::Vec3{0, 0.4f, 0});
}

void DeckRecord::OnMouseDown() {
  if (game) game->PickUp(*this);
}

void DeckRecord::OnMouseDrag() {
  if (game) game->Drag(*this);
}

void DeckRecord::OnMouseUp() {
  if (game) game->Drop(*this);
}

void DeckRecord::OnTriggerEnter(engine::Collider& other) {
  if (game) game->Contact(*this, other, true);
}

void DeckRecord::OnTriggerExit(engine::Collider& other) {
  if (game) game->Contact(*this, other, false);
}
