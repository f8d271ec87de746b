#pragma once
// One of the people in the studio: each time the studio is shown again they stand somewhere
// new, in a room the player owns, and play one of six idle animations.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"

class CharacterMove : public engine::Component {
 public:
  static constexpr int kIdleStates = 6;  // "Idle1" .. "Idle6"
  static constexpr int kPlayerSpecialPlace = 7;

  engine::Ref<engine::ui::Animator> anim;
  int32_t flag = 0;
  float speed = 0;
  bool isPlayer = false;
  // World places: 0 in the vocal studio, then one per guitar, piano, bass, drum, storage,
  // production, marketing, HRD and management room.
  std::vector<engine::Vec3> dest;
  float actionRotation = 0;

  void MoveCharacter();
  // The place index the character ends up at after drawing `drawn`.
  int32_t PlaceFor(int32_t drawn) const;

 protected:
  void Start() override;
  void OnEnable() override;
};
