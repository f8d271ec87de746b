/*
 * Starts the dependency check and keeps its answer for code that polls IsFinishedChecking().
 */
#include "kit/analytics/GoogleServiceChecker.h"

#include "engine/core/Engine.h"
#include "kit/core/Development.h"

void GoogleServiceChecker::Startup() {
  // The callback holds a Ref, not a bare pointer, because the component may be gone when the
  // answer comes.
  engine::Ref<GoogleServiceChecker> self(this);
  clients::ProductAnalytics::Of(engine()).CheckAndFixDependenciesAsync([self](clients::DependencyStatus status) {
    GoogleServiceChecker* checker = self.Get();
    if (!checker) return;
    checker->dependencyStatus_ = status;
    // Set after the status, so whoever sees the flag finds the result in place.
    checker->isFinishedChecking_ = true;
    if (status != clients::DependencyStatus::Available)
      KitLog(std::string("Could not resolve all Firebase dependencies: ") + clients::DependencyStatusName(status), LOG_ERROR);
  });
}
