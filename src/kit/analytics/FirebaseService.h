#pragma once
// Base of a service backed by the product-analytics client: at start-up it waits for the
// dependency check, then enables itself (or marks itself unavailable) and tells the observers.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "kit/core/IStartup.h"
#include "kit/core/IStatefulService.h"

class FirebaseService : public engine::Component, public IStartup, public IStatefulService {
 public:
  void Startup() override;
  ServiceStatus GetStatus() const override { return ServiceStatus_; }
  virtual bool Enable() const = 0;
  virtual void SetEnable(bool value) = 0;

 protected:
  ServiceStatus ServiceStatus_ = ServiceStatus::None;

 private:
  engine::Routine WaitForDependencies();
};
