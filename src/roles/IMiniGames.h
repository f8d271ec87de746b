#pragma once
// The mini-games as the screens and the economy see them: load their templates during start-up,
// remember the one chosen from the studio, and spawn it once the transition reached black.
#include <cstdint>
#include "roles/NullRole.h"

class IMiniGames {
 public:
  virtual ~IMiniGames() = default;
  virtual void Init() = 0;
  // id 1..36 (B_MiniGame::MINI_GAMES); above 36 a random one is played.
  virtual void SetCurrentMiniGame(int32_t id) = 0;
  virtual void PlayChosenMiniGame() = 0;
};

// No mini-games: nothing is loaded or spawned.
class NullMiniGames : public IMiniGames, public NullRole<NullMiniGames> {
 public:
  void Init() override {}
  void SetCurrentMiniGame(int32_t) override {}
  void PlayChosenMiniGame() override {}
};
