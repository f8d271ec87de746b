/*
 * Keeps a process-wide list of vibration lengths and passes each accepted request on to the
 * platform, or to the log when there is no engine or platform.
 */
#include "common/Vibration.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace {

std::vector<int>& Performed() {
  static std::vector<int> performed;
  return performed;
}

}  // namespace

void Vibration::Vibrate(int milliseconds) {
  if (!vibrationEnabled || milliseconds <= 0) return;
  // A long headless run presses many buttons: keep the recent record only.
  constexpr std::size_t kKept = 4096;
  // Dropping half at once makes trimming rare: at 4096 entries the oldest 2048 go, and this
  // request becomes number 2049.
  std::vector<int>& performed = Performed();
  if (performed.size() >= kKept) performed.erase(performed.begin(), performed.begin() + kKept / 2);
  performed.push_back(milliseconds);
  engine::Engine* engine = engine::Engine::Current();
  if (engine::Platform* platform = engine ? engine::Platform::Of(*engine) : nullptr) {
    platform->Vibrate(milliseconds);
    return;
  }
  engine::Log::Info("Vibration: " + std::to_string(milliseconds) + " ms");
}

// A live view: later calls to Vibrate or ClearRequests change what the caller sees.
const std::vector<int>& Vibration::Requests() { return Performed(); }

void Vibration::ClearRequests() { Performed().clear(); }
