#pragma once
// The mark on a deck that shows which record it wants; one per record on each deck, the wanted
// one shown while the deck is free.
#include <cstdint>

#include "engine/core/Component.h"

class DeckMarker : public engine::Component {
 public:
  int32_t record = 0;
};
