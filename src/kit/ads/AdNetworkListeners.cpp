/*
 * Polls an ad's readiness once per frame until it is ready, unreachable or late.
 */
#include "kit/ads/AdNetworkListeners.h"

#include "clients/common/Device.h"
#include "engine/core/Engine.h"

// `error` is held by reference, so the caller's string must outlive the routine.
engine::Routine WaitForAd(engine::Engine& engine, std::function<bool()> ready, float start, float timeout,
                          std::string& error) {
  while (!ready()) {
    if (!clients::Device::Of(engine).reachable()) {
      error = clients::ReachabilityName(clients::Reachability::NotReachable);
      co_return;
    }
    if (engine.time().time - start > timeout) {
      error = "Timeout";
      co_return;
    }
    co_await engine::NextFrame{};
  }
}
