#pragma once
// A guitar tuning peg: held, it turns (its animation runs) and its string sounds; let go, it
// stops where it is. The animation's end tunes it.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/MouseListener.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Animator.h"

class TuningGame;

class TuningPeg : public engine::Component, public engine::MouseListener {
 public:
  static constexpr const char* kTurn = "Turn";

  engine::Ref<engine::AudioSource> source;
  std::shared_ptr<engine::AudioClip> clip;
  engine::Ref<engine::GameObject> hand;
  engine::Ref<engine::MeshRenderer> mesh;
  engine::Ref<engine::GameObject> ui;  // the tuner shown while held
  engine::Ref<engine::ui::Animator> animator;
  engine::Ref<TuningGame> game;
  bool isCorrect = false;

  // From the turning animation's end: the player tuned this peg.
  void DoneTune();

  void OnMouseDown() override;
  void OnMouseUp() override;
};
