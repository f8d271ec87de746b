#pragma once
// Rubbish into the bins: the game counts the hits its bins report and, while it is played,
// keeps the hand over the throwing area where the finger points. The throwing itself is the
// controller's (ThrowBall); six hits hand over to the room behind.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "minigames/MiniGame.h"

namespace engine {
class GameObject;
}
class Ball;
class ThrowBall;
class TrashCan;

class ThrowingGame : public MiniGame {
 public:
  static constexpr const char* kThrowArea = "BallThrower";

  engine::Ref<engine::GameObject> hand;
  std::vector<engine::Ref<TrashCan>> trashCans;
  engine::Ref<ThrowBall> thrower;
  int32_t targetPoint = 6;
  int32_t currentPoint = 0;

  void Init(const MiniGameParam& param) override;
  void Init(int32_t target);
  // A bin took a ball: one point, and the hand-over at the target.
  void GetPoint();
  bool IsPlaying() const { return Playing(); }

 protected:
  void Update() override;
};
