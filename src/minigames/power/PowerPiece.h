#pragma once
// A drum, key, pad or string of a power meter. A press gesture hits on the press and lets go on
// the release; a strum hits when the pointer, held down, leaves the string, so a swipe across
// six strings is six hits and a hover (or the screen covering a string) is none.
#include <cstdint>
#include <vector>

#include "audio/SFX.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/MouseListener.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/power/PowerMember.h"

class PowerMeterGame;

class PowerPiece : public engine::Component, public engine::MouseListener {
 public:
  float power = 0.25f;
  SFX clip = SFX::DEFAULT;
  std::vector<engine::Ref<engine::MeshRenderer>> mesh;
  engine::Color normalKey;
  engine::Color pressedKey;
  engine::Ref<engine::GameObject> hand;
  int32_t key = 0;
  PowerGesture gesture = PowerGesture::Press;
  engine::Ref<PowerMeterGame> game;

  void Look(bool pressed);

  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnMouseExit() override;

 private:
  bool PointerHeld() const;
};
