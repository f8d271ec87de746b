#pragma once
// The advertisement boards: every board takes one poster; each poster opens one more of the
// song's layers, and the last wins.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "minigames/MiniGame.h"

class AdBoard;

class BoardsGame : public MiniGame {
 public:
  std::vector<engine::Ref<AdBoard>> buttons;
  int32_t currentInput = 0;
  int32_t targetInput = 0;

  void Init(const MiniGameParam& param) override;
  // From a board: a board still bare takes its poster.
  void Advertise(AdBoard& board);

 private:
  void UpdateInput();
};
