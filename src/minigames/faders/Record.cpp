/*
 * Splits the work between the pointer handlers, which set the hold flag and the hand, and Update,
 * which turns the record and latches isCorrect; from then on both handlers return early, so Update
 * clears the hold itself.
 */
#include "minigames/faders/Record.h"

#include "audio/SFX.h"
#include "engine/core/Transform.h"
#include "minigames/faders/TurntableGame.h"
#include "screens/UIManager.h"

bool Record::InWindow(float yaw, int32_t t) {
  const float target = static_cast<float>(t);
  return target - kWindow <= yaw && yaw < target + kWindow;
}

void Record::OnMouseDown() {
  if (isCorrect || !game || !game->TakesInput()) return;
  isHold = true;
  if (hand) hand->SetActive(true);
  UIManager::PlaySfx(SFX::ACCEPT);
}

void Record::OnMouseUp() {
  if (isCorrect) return;
  isHold = false;
  if (hand) hand->SetActive(false);
}

void Record::Update() {
  if (isCorrect) {
    currentRot = static_cast<float>(target);
    isHold = false;
    if (hand) hand->SetActive(false);
    return;
  }
  // The step is smaller than the 10-degree window, so turning cannot jump over it.
  if (isHold) transform().Rotate({0, kDegreesPerFrame, 0});
  currentRot = transform().localEulerAngles().y;
  isCorrect = InWindow(currentRot, target);
}
