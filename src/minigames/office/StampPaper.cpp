/*
 * Links the paper to its desk: taps and the stamping's two events go to the game, if set.
 */
#include "minigames/office/StampPaper.h"

#include "minigames/office/StampGame.h"

void StampPaper::Stamp() {
  if (StampGame* desk = game.Get()) desk->Stamp();
}

void StampPaper::DoneApproved() {
  if (StampGame* desk = game.Get()) desk->UpdateTarget(1);
}

void StampPaper::OnMouseDown() {
  if (StampGame* desk = game.Get()) desk->Approve(*this);
}
