/*
 * Passes the pointer's press and release to the piece's game, and changes colours or the hand on
 * request, skipping unset references.
 */
#include "minigames/sequence/SequencePiece.h"

#include "minigames/sequence/SequenceGame.h"

void SequencePiece::Look(bool pressed) {
  for (auto& m : mesh)
    if (m) m->SetColor(pressed ? pressedKey : normalKey);
}

void SequencePiece::ShowHand(bool shown) {
  if (hand) hand->SetActive(shown);
}

void SequencePiece::OnMouseDown() {
  if (game) game->Press(*this);
}

void SequencePiece::OnMouseUp() {
  if (game) game->Release(*this);
}
