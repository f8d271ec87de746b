/*
 * Shows the key's number, switches its colour between `normal` and `click`, and passes presses to
 * the calculator.
 */
#include "minigames/office/CalculatorKey.h"

#include <string>

#include "minigames/office/CalculatorGame.h"

void CalculatorKey::Show(int32_t number) {
  inputNumber = number;
  if (engine::ui::Text* label = labelInput.Get()) label->text = std::to_string(number);
  // Clears a pressed look left from an earlier play.
  Look(false);
}

void CalculatorKey::Look(bool pressed) {
  if (engine::MeshRenderer* m = mesh.Get()) m->SetColor(pressed ? click : normal);
}

void CalculatorKey::OnMouseDown() {
  if (CalculatorGame* calculator = game.Get()) calculator->Press(*this);
}
