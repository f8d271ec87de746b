#pragma once
// The surface's hit detector. It rubs only while the pointer is held down on the surface, so a
// mouse passing over it neither plays the loop nor paints; each held frame paints from the last
// point to the hit's texture coordinate.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/MouseListener.h"

class WipingGame;

class WipingHitPoint : public engine::Component, public engine::MouseListener {
 public:
  engine::Ref<WipingGame> game;

  void OnMouseOver() override;
  void OnMouseExit() override;
  void OnMouseUp() override;

 private:
  void Lift();
};
