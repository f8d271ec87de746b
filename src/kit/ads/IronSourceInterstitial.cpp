/*
 * Connects the ad network's interstitial events to the game's callback slots and to analytics, and
 * stops the game while an ad is open. OnEnable subscribes and OnDisable undoes it. A load waits
 * until the network is available; a show runs as a routine that requests an ad if none is ready,
 * waits for it and then shows it. The outcome of the show itself comes back through the network
 * events.
 */
#include "kit/ads/IronSourceInterstitial.h"

#include "clients/common/Device.h"
#include "engine/core/Engine.h"
#include "kit/ads/AdNetworkListeners.h"
#include "kit/ads/GuardedInvoke.h"
#include "kit/ads/IronSourceService.h"
#include "kit/analytics/AdsAnalytics.h"
#include "kit/analytics/AdsContext.h"
#include "kit/core/Bootstrap.h"
#include "kit/core/Development.h"

clients::AdNetwork& IronSourceInterstitial::network() const { return clients::AdNetwork::Of(engine()); }

AdsContext* IronSourceInterstitial::Context() const { return Bootstrap::GetService<AdsContext>(); }

bool IronSourceInterstitial::IsInterstitialReady() const { return network().IsInterstitialReady(); }

void IronSourceInterstitial::OnEnable() {
  clients::AdNetwork& n = network();
  // Each entry is the call that undoes one subscription. The handlers capture `this`, so they must
  // be undone before the object goes.
  unsubscribe_ = {
      Listen(n.onInterstitialAdReady,
             [this] {
               // GuardedInvoke catches whatever a subscriber throws, so the report after it is
               // still sent.
               GuardedInvoke(ready_);
               Report(&IAdsAnalytics::LogEvent_FullAds_RequestSuccess);
             }),
      Listen(n.onInterstitialAdLoadFailed,
             [this](const clients::AdError& e) {
               Report(&IAdsAnalytics::LogEvent_FullAds_RequestFailed);
               GuardedInvoke(loadFailed_, e.description);
             }),
      Listen(n.onInterstitialAdShowSucceeded,
             [this] {
               GuardedInvoke(showSucceeded_);
               Report(&IAdsAnalytics::LogEvent_FullAds_Show);
             }),
      Listen(n.onInterstitialAdShowFailed, [this](const clients::AdError& e) { OnShowFailed(e); }),
      Listen(n.onInterstitialAdClicked, [] { Report(&IAdsAnalytics::LogEvent_FullAds_Click); }),
      Listen(n.onInterstitialAdOpened,
             [this] {
               pause_.Pause(engine());
               Report(&IAdsAnalytics::LogEvent_FullAds_ShowReady);
               KitLog("InterstitialAdOpenedEvent", LOG_INFO);
             }),
      Listen(n.onInterstitialAdClosed,
             [this] {
               pause_.Resume(engine());
               Report(&IAdsAnalytics::LogEvent_FullAds_Finish);
               GuardedInvoke(closed_);
             }),
  };
}

void IronSourceInterstitial::OnDisable() {
  // The undo calls hold references to the network's own events, so they run only while the network
  // client still exists; otherwise they are just dropped.
  if (engine().Get<clients::AdNetwork>())
    for (auto& undo : unsubscribe_) undo();
  unsubscribe_.clear();
}

void IronSourceInterstitial::OnShowFailed(const clients::AdError& error) {
  // Does nothing if the ad failed before it opened, since the game was not paused then.
  pause_.Resume(engine());
  if (error.code == clients::AdErrorCode::kNoAdsToShow) {
    Report(&IAdsAnalytics::LogEvent_FullAds_ShowNotReady);
  } else {
    Report(&IAdsAnalytics::LogEvent_FullAds_ShowFailed);
  }
  GuardedInvoke(showFailed_, error.description);
}

void IronSourceInterstitial::LoadInterstitial() {
  if (AdNetworkAvailable()) {
    network().LoadInterstitial();
    return;
  }
  // One waiting load is enough: every request made meanwhile is the same request.
  if (!deferredLoad_.IsRunning()) deferredLoad_ = StartRoutine(LoadWhenAvailable());
}

engine::Routine IronSourceInterstitial::LoadWhenAvailable() {
  while (!AdNetworkAvailable()) co_await engine::NextFrame{};
  network().LoadInterstitial();
}

void IronSourceInterstitial::ShowInterstitial() {
  // A repeated request is ignored while an earlier one is still waiting for its ad.
  if (Showing) return;
  Showing = true;
  StartRoutine(ShowRoutine({}));
}

void IronSourceInterstitial::ShowInterstitial(const std::string& placementName) { StartRoutine(ShowRoutine(placementName)); }

// The name is taken by value because the routine goes on after its caller has returned. An empty
// name selects the network's show call without a placement.
engine::Routine IronSourceInterstitial::ShowRoutine(std::string placementName) {
  Report(&IAdsAnalytics::LogEvent_FullAds_Request);
  const float start = engine().time().time;
  const float timeout = kShowTimeout;
  std::string error;
  if (!network().IsInterstitialReady()) network().LoadInterstitial();
  // Named first: g++ 12 can destroy a temporary inside a co_await expression twice.
  std::function<bool()> ready = [this] { return network().IsInterstitialReady(); };
  // `error` lives in this routine's own frame, which outlasts the wait, so passing it by reference
  // holds.
  engine::Routine wait = WaitForAd(engine(), ready, start, timeout, error);
  co_await std::move(wait);
  // Cleared before the ad is shown, so the flag covers the wait and not the time on screen.
  Showing = false;
  // Readiness is asked again instead of relying on `error`, so the ad's current state decides.
  if (network().IsInterstitialReady()) {
    if (placementName.empty()) {
      network().ShowInterstitial();
    } else {
      network().ShowInterstitial(placementName);
    }
  } else if (error == "Timeout") {
    // The timeout is found by this routine, not by a network event, so the failure is reported and
    // passed on here.
    Report(&IAdsAnalytics::LogEvent_FullAds_RequestFailed);
    GuardedInvoke(loadFailed_, std::string("Timeout"));
  }
}
