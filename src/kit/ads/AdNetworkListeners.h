#pragma once
// Small pieces the ad unit services share when they listen to the network's events.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Routine.h"

#include "kit/analytics/AdsAnalytics.h"

namespace engine {
class Engine;
}

// Subscribes `handler` to `event` and returns the call that undoes it.
template <class E, class F>
std::function<void()> Listen(E& event, F&& handler) {
  auto token = event.Subscribe(std::forward<F>(handler));
  return [&event, token] { event.Unsubscribe(token); };
}

// Runs one ads-analytics report when the analytics service is there.
inline void Report(void (IAdsAnalytics::*operation)()) {
  if (IAdsAnalytics* ads = AdsReport()) (ads->*operation)();
}

// Waits frame by frame until `ready` holds. When the wait ends otherwise, `error` says why: the
// network became unreachable ("NotReachable"), or more than `timeout` seconds of game time
// passed since `start` ("Timeout").
engine::Routine WaitForAd(engine::Engine& engine, std::function<bool()> ready, float start, float timeout,
                          std::string& error);
