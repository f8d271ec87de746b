#pragma once
// Six tuning pegs, three or four of them in tune from the start; the player holds each of the
// others until it is tuned. Only the pegs the player tunes count on the bar and celebrate.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "minigames/MiniGame.h"

class TuningPeg;

class TuningGame : public MiniGame {
 public:
  static constexpr int32_t kPegs = 6;

  std::vector<engine::Ref<TuningPeg>> tunes;
  int32_t isCorrect = 0;  // pegs tuned
  engine::Color normalKey, pressedKey, correctKey;
  int32_t tempCorrect = 0;  // pegs in tune from the start

  void Init(const MiniGameParam& param) override;
  void Press(TuningPeg& peg);
  void Release(TuningPeg& peg);
  // `peg` is in tune now; `celebrate` false for the pegs set up in tune.
  void Tuned(TuningPeg& peg, bool celebrate);

 private:
  void ResetPeg(TuningPeg& peg);
  void TuneKey();
};
