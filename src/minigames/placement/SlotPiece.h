#pragma once
// A piece of a slot mini-game: pressed it is picked up, moved it follows the pointer, over a slot
// it shows whether the slot is its own, released it snaps in and locks or goes back where it was.
// The member's quirks come from its game's row of the member table, so the one class serves
// every member.
#include <cstdint>
#include <vector>

#include "audio/SFX.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MouseListener.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/PointerDrag.h"

class SlotGame;

class SlotPiece : public engine::Component, public engine::MouseListener, public engine::PhysicsListener {
 public:
  float lockHeight = 0;
  std::vector<engine::Ref<engine::MeshRenderer>> mesh;
  engine::Color normalKey, wrongKey, placedKey, dragKey;
  int32_t key = 0;  // 1-based
  engine::Ref<SlotGame> game;
  bool isCorrect = false;  // over (or in) its own slot
  bool canMove = true;     // not locked: triggers are honoured and it can be picked up
  engine::Vec3 startPos, startRot;
  engine::Vec3 correctPos, correctRot;
  PointerDrag drag;
  engine::Ref<engine::GameObject> hand;
  float handLift = 0.5f;  // how far above the piece's centre the hand shows
  engine::Ref<engine::GameObject> placingMesh;  // the preview at its slot, while held
  engine::Ref<engine::Collider> collider;
  SFX sound = SFX::DEFAULT;
  std::vector<int32_t> slotsUnder;  // the keys of the slot volumes it is in now

  bool held() const { return held_; }
  void Paint(engine::Color color);
  void ShowHeld(bool shown);
  void Place(engine::Vec3 localPosition, engine::Vec3 localEuler);

  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool held_ = false;
};
