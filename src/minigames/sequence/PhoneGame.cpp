#include "minigames/sequence/PhoneGame.h"

#include "minigames/sequence/SequencePiece.h"

void PhoneGame::ResetOrder() {
  SequenceGame::ResetOrder();
  ReportProgress(static_cast<float>(keyInputed) * kProgressPerDigit);
}

void PhoneGame::InputKey(int32_t pressed) {
  if (!Playing()) return;
  Click();
  if (pressed == kDialKey) Dial();
  else EnterDigit(pressed);
}

void PhoneGame::Click() {
  PlaySound(isDial1 ? SFX::DIAL1 : SFX::DIAL2);
  isDial1 = !isDial1;
}

void PhoneGame::EnterDigit(int32_t digit) {
  if (keyInputed >= RowLength()) ResetOrder();
  currentOrder[static_cast<size_t>(keyInputed)] = digit;
  // The label marks a place as dialled, right or wrong: the call tells.
  Paint(keyInputed, correctColor);
  const int32_t n = ++keyInputed;
  if (n == 2) OpenLayers(1);
  else if (n == 3 || n == 4) OpenLayers(2);
  else if (n >= 6) OpenLayers(3);
  ReportProgress(static_cast<float>(n) * kProgressPerDigit);
}

void PhoneGame::Dial() {
  // A short number is a wrong number even where the missing digits of the one shown are 0.
  if (keyInputed != RowLength() || currentOrder != targetOrder) {
    ResetOrder();
    return;
  }
  for (int32_t i = 0; i < RowLength(); ++i) Paint(i, correctColor);
  Finish();
}

void PhoneGame::Release(SequencePiece& piece) {
  piece.Look(false);
  piece.ShowHand(false);
}
