/*
 * Runs start-up as a routine that polls the shared GoogleServiceChecker once a frame, so Startup()
 * returns without waiting for the result. The outcome reaches others through ServiceStatus_ and
 * Bootstrap::OnServiceUpdate.
 */
#include "kit/analytics/FirebaseService.h"

#include "kit/analytics/GoogleServiceChecker.h"
#include "kit/core/Bootstrap.h"
#include "kit/core/Development.h"

void FirebaseService::Startup() { StartRoutine(WaitForDependencies()); }

engine::Routine FirebaseService::WaitForDependencies() {
  // Held as a Ref because the checker may be destroyed between two frames of the wait.
  engine::Ref<GoogleServiceChecker> checker(Bootstrap::GetService<GoogleServiceChecker>());
  if (!checker) {
    // Without the checker the wait could never end: say so once and stay unavailable.
    KitLog("[Firebase Analytics]: no dependency checker", LOG_ERROR);
    ServiceStatus_ = ServiceStatus::Unvailable;
    Bootstrap::OnServiceUpdate(this);
    co_return;
  }
  while (checker && !checker->IsFinishedChecking()) co_await engine::NextFrame{};
  // The loop also ends when the checker is gone, and then there is no result to read.
  if (!checker) co_return;
  const clients::DependencyStatus status = checker->DependencyStatus();
  KitLog(std::string("[Firebase Analytics]: ") + clients::DependencyStatusName(status), LOG_INFO);
  if (status != clients::DependencyStatus::Available) {
    ServiceStatus_ = ServiceStatus::Unvailable;
  } else {
    SetEnable(true);
    ServiceStatus_ = ServiceStatus::Available;
  }
  Bootstrap::OnServiceUpdate(this);
}
