/*
 * Turns mouse events on one piece into hits and releases on its game, and swaps the piece's colour
 * and hand when told to look pressed.
 */
#include "minigames/power/PowerPiece.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"
#include "minigames/power/PowerMeterGame.h"

void PowerPiece::Look(bool pressed) {
  for (auto& m : mesh)
    if (m) m->SetColor(pressed ? pressedKey : normalKey);
  if (hand) hand->SetActive(pressed);
}

// Without a UI system the button counts as not held, so a strum then never hits.
bool PowerPiece::PointerHeld() const {
  auto* ui = engine().Get<engine::ui::UiSystem>();
  return ui && ui->input().GetMouseButton();
}

void PowerPiece::OnMouseDown() {
  if (gesture == PowerGesture::Press && game) game->Hit(*this);
}

void PowerPiece::OnMouseUp() {
  if (gesture == PowerGesture::Press && game) game->Release(*this);
}

void PowerPiece::OnMouseExit() {
  if (gesture == PowerGesture::Strum && game && PointerHeld()) game->Hit(*this);
}
