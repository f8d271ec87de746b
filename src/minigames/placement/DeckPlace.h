#pragma once
// One turntable deck: a trigger volume tagged "TriggerKey" (on the layer the pointer does not
// see), the record lying on it if any, and which record it wants.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DeckRecord;

class DeckPlace : public engine::Component {
 public:
  engine::Ref<DeckRecord> disc;  // the record lying on it, or none
  int32_t placedKey = 0;          // deck number, 1 or 2
  int32_t targetKey = 0;          // the record wanted here
  bool isPlaced = false;
};
