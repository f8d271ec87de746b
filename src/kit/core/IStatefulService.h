/*
 * Lets a service report its current ServiceStatus through a common interface.
 */
#pragma once
#include "kit/core/ServiceStatus.h"

class IStatefulService {
 public:
  virtual ~IStatefulService() = default;
  virtual ServiceStatus GetStatus() const = 0;
};
