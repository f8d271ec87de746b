/*
 * Requests banners from the ad network and tracks whether a load is in progress. LoadBanner goes
 * to Load at once when the network is up, and otherwise through one routine that waits for it.
 * Load raises IsLoading_ and the network's events, subscribed in Start, lower it again. Showing
 * and hiding go straight to the client and don't touch that flag.
 */
#include "kit/ads/IronsourceBanner.h"

#include <string>

#include "kit/ads/AdNetworkListeners.h"
#include "kit/ads/IronSourceService.h"
#include "kit/analytics/AdsAnalytics.h"
#include "kit/core/Development.h"

clients::AdNetwork& IronsourceBanner::network() const { return clients::AdNetwork::Of(engine()); }

void IronsourceBanner::Start() {
  clients::AdNetwork& n = network();
  unsubscribe_ = {
      Listen(n.onBannerAdLoaded,
             [this] {
               IsLoading_ = false;
               KitLog("BannerAdLoadedEvent", LOG_INFO);
             }),
      Listen(n.onBannerAdLoadFailed,
             [this](const clients::AdError& e) {
               IsLoading_ = false;
               KitLog("BannerAdLoadFailedEvent " + e.description, LOG_INFO);
             }),
      Listen(n.onBannerAdClicked,
             [] {
               KitLog("BannerAdClickedEvent", LOG_INFO);
               Report(&IAdsAnalytics::LogEvent_Banner_Click);
             }),
      Listen(n.onBannerAdScreenPresented,
             [this] {
               KitLog("BannerAdScreenPresentedEvent", LOG_INFO);
               IsLoading_ = false;
             }),
      Listen(n.onBannerAdScreenDismissed,
             [this] {
               IsLoading_ = false;
               KitLog("BannerAdScreenDismissedEvent", LOG_INFO);
             }),
      Listen(n.onBannerAdLeftApplication, [] { KitLog("BannerAdLeftApplicationEvent", LOG_INFO); }),
  };
}

void IronsourceBanner::OnDestroy() {
  // With no client left in the engine, the undo functions are discarded uncalled.
  if (engine().Get<clients::AdNetwork>())
    for (auto& undo : unsubscribe_) undo();
  unsubscribe_.clear();
}

// The position asked for is not used: the banner always goes to the bottom. A load request
// reports no analytics event (a click is only a click).
void IronsourceBanner::LoadBanner(BannerPosition) {
  if (AdNetworkAvailable()) {
    Load();
    return;
  }
  // Requests made during the wait share one routine: three calls before the network is up lead to
  // a single Load.
  if (!deferredLoad_.IsRunning()) deferredLoad_ = StartRoutine(LoadWhenAvailable());
}

// Checks once per frame and has no time limit of its own.
engine::Routine IronsourceBanner::LoadWhenAvailable() {
  while (!AdNetworkAvailable()) co_await engine::NextFrame{};
  Load();
}

void IronsourceBanner::Load() {
  KitLog(std::string("LoadBanner ") + BannerPositionName(BannerPosition::BOTTOM), LOG_INFO);
  // Raised before the call, so that a result reported from within LoadBanner isn't overwritten by
  // a late true.
  IsLoading_ = true;
  network().LoadBanner(clients::BannerSize::Smart, clients::BannerPosition::Bottom);
}

void IronsourceBanner::ShowBanner() {
  // Counts the request to display, not a confirmation from the network.
  Report(&IAdsAnalytics::LogEvent_Banner_Show);
  network().DisplayBanner();
}

void IronsourceBanner::HideBanner() { network().HideBanner(); }
