#pragma once
// The stamping desk: papers slide in one at a time (0.2 s), each is stamped with a tap once it
// lies still, and each stamped paper raises the bar by one part of the target and brings the
// next; when the last is through the set goes on (to the calculator or the telephone).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "minigames/MiniGame.h"

class StampPaper;

class StampGame : public MiniGame {
 public:
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr int32_t kDefaultTarget = 5;

  std::vector<engine::Ref<StampPaper>> papers;
  int32_t targetPapper = kDefaultTarget;
  int32_t currentPapper = 0;
  engine::Vec3 paperIn, paperOut;  // where a paper lies to be stamped, and where it waits

  void Init(const MiniGameParam& param) override;
  // A tap on a paper that lies still and is not stamped yet plays its stamping.
  void Approve(StampPaper& paper);
  void Stamp();
  // A paper is through.
  void UpdateTarget(int32_t count);

 private:
  void BringIn(int32_t index);
};
