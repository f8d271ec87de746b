#pragma once
// A numbered key, pad or drum of a sequence mini-game. The world pointer presses and releases
// it; what that does is its game's business, so the one piece class serves every member.
#include <cstdint>
#include <vector>

#include "audio/SFX.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/MouseListener.h"
#include "engine/render/MeshRenderer.h"

class SequenceGame;

class SequencePiece : public engine::Component, public engine::MouseListener {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> mesh;
  engine::Color normalKey;
  engine::Color pressedKey;
  engine::Ref<engine::GameObject> hand;  // shown while the piece is held
  engine::Ref<SequenceGame> game;
  int32_t key = 0;
  SFX clip = SFX::DEFAULT;

  void Look(bool pressed);
  void ShowHand(bool shown);

  void OnMouseDown() override;
  void OnMouseUp() override;
};
