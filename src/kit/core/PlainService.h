#pragma once
// Base of the services that are plain objects (no scene object, no frame calls). Deriving
// from engine::Object gives the container one type to hold every service by, and a life token
// so a lookup never hands out something that has gone.
#include "engine/core/Object.h"

class PlainService : public engine::Object {
 public:
  PlainService() = default;
};
