#pragma once
// Stand-in for the product-analytics client library. The dependency check runs on a worker
// thread and its result is handed to the caller on the main thread (in the engine's input
// pass). Events and user properties are not uploaded: each is appended as one JSON line,
// source "analytics", to events.jsonl in the data folder. Parameter values keep their type:
// integer, floating point or text.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {
class Engine;
}

namespace clients {

// The client's dependency states; 0 is the only good one.
enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavilableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdaterequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7,
};

const char* DependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

class ProductAnalytics final : public engine::EngineSystem {
 public:
  explicit ProductAnalytics(engine::Engine& engine);
  ~ProductAnalytics() override;
  static ProductAnalytics& Of(engine::Engine& engine);

  // The result arrives on the main thread, in a later frame. The status it reports is a
  // setting ("dependencyStatus" in clients/analytics.json), or the one set for a test.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  void SetDependencyStatusForTest(DependencyStatus status) { status_ = status; }

  void SetAnalyticsCollectionEnabled(bool enabled);
  bool collectionEnabled() const { return collectionEnabled_; }
  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
  void SetUserProperty(const std::string& name, const std::string& value);

  void DispatchInput() override;
  void OnQuit() override;

 private:
  void Write(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
  void JoinWorkers();

  engine::Engine& engine_;
  DependencyStatus status_ = DependencyStatus::Available;
  bool collectionEnabled_ = true;
  std::vector<std::thread> workers_;
  std::mutex mutex_;  // guards finished_, which the workers fill
  std::vector<std::function<void()>> finished_;
};

}  // namespace clients
