/*
 * Hands presses, releases and the animation's end on to the game, if set.
 */
#include "minigames/faders/TuningPeg.h"

#include "minigames/faders/TuningGame.h"

void TuningPeg::DoneTune() {
  if (game) game->Tuned(*this, true);
}

void TuningPeg::OnMouseDown() {
  if (game) game->Press(*this);
}

void TuningPeg::OnMouseUp() {
  if (game) game->Release(*this);
}
