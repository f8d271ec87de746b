#pragma once
// A bin's mouth: a trigger that counts what is tagged "Key" falling into it, once per ball
// however often the ball crosses it or the bin is shown again around it.
#include "audio/SFX.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsListener.h"

class ThrowingGame;

class TrashCan : public engine::Component, public engine::PhysicsListener {
 public:
  SFX sfx = SFX::CORRECT_ANSWERR;
  engine::Ref<ThrowingGame> game;
  int hits = 0;

  void OnTriggerEnter(engine::Collider& other) override;
};
