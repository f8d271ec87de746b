#pragma once
// Asks the product-analytics client to check and fix its platform dependencies; the result
// arrives on the main thread.
#include "clients/analytics/ProductAnalytics.h"
#include "engine/core/Component.h"
#include "kit/core/IStartup.h"

class GoogleServiceChecker : public engine::Component, public IStartup {
 public:
  void Startup() override;
  clients::DependencyStatus DependencyStatus() const { return dependencyStatus_; }
  bool IsFinishedChecking() const { return isFinishedChecking_; }

 private:
  clients::DependencyStatus dependencyStatus_ = clients::DependencyStatus::UnavailableOther;
  bool isFinishedChecking_ = false;
};
