#pragma once
// An answer key of the calculator: it shows its number, takes its pressed look while held and
// offers its number to the calculator when pressed.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/MouseListener.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"

class CalculatorGame;

class CalculatorKey : public engine::Component, public engine::MouseListener {
 public:
  int32_t inputNumber = 0;
  engine::Ref<CalculatorGame> game;
  engine::Ref<engine::MeshRenderer> mesh;
  engine::Color normal, click;
  engine::Ref<engine::ui::Text> labelInput;

  void Show(int32_t number);
  void Look(bool pressed);

  void OnMouseDown() override;
  void OnMouseUp() override { Look(false); }
};
