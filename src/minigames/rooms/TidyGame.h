#pragma once
// Tidying a room: every object starts out of place, a tap puts one back (it glides home in half
// a second), and each one back opens one more of the song's layers until the room is tidy and
// the set goes on. Which room it is (its furniture and objects) is its row of the member table,
// so 28, 29 and 30 are this one class.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "minigames/MiniGame.h"
#include "minigames/rooms/TidyMember.h"

class TidyObject;
namespace engine {
class Transform;
}

class TidyGame : public MiniGame {
 public:
  static constexpr float kPutBackSeconds = 0.5f;

  const TidyMember* member = nullptr;
  int32_t counter = 0;  // objects put back
  std::vector<engine::Ref<TidyObject>> envi;
  std::vector<engine::Ref<engine::Transform>> vfxPlace;  // one anchor per object, by key

  void Init(const MiniGameParam& param) override;
  // From an object. Nothing happens while the hand-over's blocker is up, before this room is
  // the one played, or for an object already back.
  void Tap(TidyObject& object);

 private:
  void UpdateEnvironment();
};
