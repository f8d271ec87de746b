#pragma once
// The four looks of one room: 0 for levels 1-9, 1 for 10-19, 2 for 20 and above, 3 while the
// room is not bought.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

struct Studio {
  static constexpr int kLocked = 3;
  std::array<engine::Ref<engine::GameObject>, 4> studioType;
};
