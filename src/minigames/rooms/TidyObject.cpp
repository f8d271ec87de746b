/*
 * Puts one object in its starting place and passes taps on it to its room.
 */
#include "minigames/rooms/TidyObject.h"

#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "minigames/rooms/TidyGame.h"

void TidyObject::Displace() {
  // A glide still running would overwrite the position and rotation set below.
  engine::Tweens::Kill(&transform());
  isCorrect = false;
  transform().SetLocalPosition(wrongPosition);
  transform().SetLocalEulerAngles(wrongRotation);
}

void TidyObject::OnMouseDown() {
  if (TidyGame* room = game.Get()) room->Tap(*this);
}
