/*
 * Hands a configured status to callers through worker threads and turns events into log records. A
 * worker touches only mutex_ and finished_, where it queues the callback; DispatchInput later runs
 * the queue on its caller's thread. OnQuit and the destructor both join the workers. Event and
 * property calls stop early while collectionEnabled_ is false.
 */
#include "clients/analytics/ProductAnalytics.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "clients/common/ClientSettings.h"
#include "clients/common/EventLog.h"
#include "clients/common/SystemOf.h"
#include "engine/core/Engine.h"

namespace clients {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavilableMissing: return "UnavilableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

ProductAnalytics::ProductAnalytics(engine::Engine& engine) : engine_(engine) {
  const auto settings = LoadClientSettings(engine, "analytics");
  const int status = SettingOr(settings, "analytics", "dependencyStatus", 0);
  // The range is checked before the cast, so a setting of 8 or -1 becomes UnavailableOther, while
  // a missing one gives 0, Available.
  status_ = status >= 0 && status <= 7 ? static_cast<DependencyStatus>(status) : DependencyStatus::UnavailableOther;
}

// Workers use mutex_ and finished_, so they must end before the members do; destroying a joinable
// std::thread would also terminate the process.
ProductAnalytics::~ProductAnalytics() { JoinWorkers(); }

ProductAnalytics& ProductAnalytics::Of(engine::Engine& engine) { return SystemOf<ProductAnalytics>(engine); }

void ProductAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  // Copied on the calling thread, so a later SetDependencyStatusForTest neither changes a pending
  // check nor races with its worker.
  const DependencyStatus status = status_;
  workers_.emplace_back([this, status, done = std::move(done)]() mutable {
    // The check looks at the platform's services; here it only takes a moment.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::lock_guard lock(mutex_);
    finished_.push_back([status, done = std::move(done)] {
      if (done) done(status);
    });
  });
}

void ProductAnalytics::DispatchInput() {
  std::vector<std::function<void()>> ready;
  {
    // The lock covers only the swap. Callbacks run without it, so a slow one does not hold up the
    // workers, and results queued meanwhile wait for the next call.
    std::lock_guard lock(mutex_);
    ready.swap(finished_);
  }
  for (auto& continuation : ready) continuation();
}

void ProductAnalytics::OnQuit() {
  // Joining comes first, so no worker can queue a callback after the clear, and without the lock,
  // which a worker needs to finish. Undelivered callbacks are dropped.
  JoinWorkers();
  std::lock_guard lock(mutex_);
  finished_.clear();
}

void ProductAnalytics::JoinWorkers() {
  for (std::thread& worker : workers_)
    if (worker.joinable()) worker.join();
  workers_.clear();
}

void ProductAnalytics::SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }

void ProductAnalytics::LogEvent(const std::string& name) { Write(name, {}); }

void ProductAnalytics::LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) {
  Write(name, {{parameterName, value}});
}

void ProductAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  Write(name, parameters);
}

void ProductAnalytics::Write(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  if (!collectionEnabled_) return;
  nlohmann::json params = nlohmann::json::object();
  // The visitor stores each value with its own type; a repeated name keeps the last value.
  for (const AnalyticsParameter& p : parameters)
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  EventLog::Append(engine_, "analytics", {{"kind", "event"}, {"name", name}, {"params", std::move(params)}});
}

void ProductAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  if (!collectionEnabled_) return;
  EventLog::Append(engine_, "analytics", {{"kind", "user_property"}, {"name", name}, {"value", value}});
}

}  // namespace clients
