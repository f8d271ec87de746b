#pragma once
// A socket on the patch panel: a trigger volume tagged "TriggerKey" that holds one plug at most.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CableEnd;

class CableSocket : public engine::Component {
 public:
  static constexpr const char* kTag = "TriggerKey";
  engine::Ref<CableEnd> plugged;  // the plug it holds, if any
  bool free() const { return !plugged; }
};
