#pragma once
// Screen states of the screen manager. Declared with the economy because the payout loop reads
// the current state and the economy sits below the screens.
#include <cstdint>

enum class UISTATE : int32_t {
  MENU = 0,
  LEAVE = 1,
  RESULT = 2,
  INGAME = 3,
  SETTINGS = 4,
  HIRING = 5,
  SONGLAB = 6,
};
