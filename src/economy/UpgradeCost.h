#pragma once
// The price of a room's next upgrade level, the only price of a level in the game. The main
// menu asks it with the room's current level.
#include <cstdint>

#include "economy/BigInteger.h"

class UpgradeCost {
 public:
  // (L x c + c) x m, with m the whole part of (L / 5) x k + 1 in single precision; 0 for any id
  // outside 0..9.
  static BigInteger CalculateUpgradeCost(int32_t id, int32_t level);
  // The tier multiplier m alone (the menu's price jumps where it changes).
  static int32_t TierMultiplier(int32_t id, int32_t level);
};
