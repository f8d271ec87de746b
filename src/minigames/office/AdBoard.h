#pragma once
// An advertisement board: a tap puts the poster up, once.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/MouseListener.h"

class BoardsGame;

class AdBoard : public engine::Component, public engine::MouseListener {
 public:
  bool canAdvertise = true;
  engine::Ref<engine::GameObject> alreadyAdvertise;  // the poster, shown once it is up
  engine::Ref<BoardsGame> game;

  void OnMouseDown() override;
};
