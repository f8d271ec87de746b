#pragma once
// Where one piece of a slot mini-game belongs: a trigger volume tagged "TriggerKey" on the layer
// the world pointer does not see, so a press always reaches the piece in front of it, and a mark
// that shows the place while the piece is out.
#include <cstdint>

#include "engine/core/Component.h"

class SlotPlace : public engine::Component {
 public:
  static constexpr const char* kTag = "TriggerKey";
  int32_t key = 0;  // the number of the piece that fits
};
