#pragma once
// A record of the turntable mini-game: dragged over a free deck it notes that deck, released it
// lies down there or goes back; dragged off a deck it frees it.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/MouseListener.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/PointerDrag.h"

class DeckGame;

class DeckRecord : public engine::Component, public engine::MouseListener, public engine::PhysicsListener {
 public:
  float lockHeight = 1;
  std::vector<engine::Ref<engine::MeshRenderer>> mesh;
  engine::Color normalKey, wrongKey, placedKey;
  int32_t key = 0;  // record number, 1..6
  engine::Ref<DeckGame> game;
  int32_t placed = 0;  // the deck under it, 0 none
  std::vector<int32_t> decksUnder;  // the deck volumes it is in now
  bool canMove = true;
  engine::Vec3 startPos;
  PointerDrag drag;
  engine::Ref<engine::GameObject> hand;

  bool held() const { return held_; }
  void SetHeld(bool held);
  void Paint(engine::Color color);
  void Place(engine::Vec3 localPosition);

  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool held_ = false;
};
