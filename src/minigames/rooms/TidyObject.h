#pragma once
// Something out of place in a room. A tap on it asks its room to put it back; once back it
// ignores further taps.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/MouseListener.h"

class TidyGame;

class TidyObject : public engine::Component, public engine::MouseListener {
 public:
  int32_t key = 0;  // its index in the room
  bool isCorrect = false;
  engine::Vec3 correctPosition, correctRotation;
  engine::Vec3 wrongPosition, wrongRotation;
  engine::Ref<TidyGame> game;

  // Where it lies before the room is tidied.
  void Displace();

  void OnMouseDown() override;
};
