#pragma once
// Small pieces the ad unit services share when they listen to the network's events.
#include <functional>
#include <utility>

#include "kit/analytics/AdsAnalytics.h"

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
