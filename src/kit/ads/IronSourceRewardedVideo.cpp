/*
 * Turns a show request into a routine that waits for an ad, and relays the network's
 * rewarded-video events to the unit's slots and to analytics. Start subscribes the handlers and
 * OnDestroy undoes them. The availability event sets a flag that the waiting ShowRoutine polls,
 * while Showing keeps a second request from starting beside the first. Once the ad is requested,
 * the rest is driven by events: opening pauses the game, and closing or a failed show resumes it.
 */
#include "kit/ads/IronSourceRewardedVideo.h"

#include "clients/common/Device.h"
#include "engine/core/Engine.h"
#include "kit/ads/AdNetworkListeners.h"
#include "kit/ads/GuardedInvoke.h"
#include "kit/analytics/AdsAnalytics.h"
#include "kit/analytics/AdsContext.h"
#include "kit/core/Bootstrap.h"
#include "kit/core/Development.h"

clients::AdNetwork& IronSourceRewardedVideo::network() const { return clients::AdNetwork::Of(engine()); }

AdsContext* IronSourceRewardedVideo::Context() const { return Bootstrap::GetService<AdsContext>(); }

void IronSourceRewardedVideo::Start() {
  clients::AdNetwork& n = network();
  n.ShouldTrackNetworkState(true);
  // The handlers capture this, so the returned undo functions are kept and must run before the
  // component goes away.
  unsubscribe_ = {
      Listen(n.onRewardedVideoAdOpened, [this] { OnOpened(); }),
      Listen(n.onRewardedVideoAdClosed, [this] { OnClosed(); }),
      Listen(n.onRewardedVideoAvailabilityChanged, [this](bool available) { OnAvailabilityChanged(available); }),
      Listen(n.onRewardedVideoAdStarted, [] { KitLog("IronSourceRewardedVideo: RewardedVideoAdStartedEvent", LOG_INFO); }),
      Listen(n.onRewardedVideoAdEnded, [] { Report(&IAdsAnalytics::LogEvent_VideoAds_Finish); }),
      Listen(n.onRewardedVideoAdRewarded,
             [this](const clients::AdPlacementInfo& p) {
               KitLog("IronSourceRewardedVideo: RewardedVideoAdRewardedEvent", LOG_INFO);
               GuardedInvoke(rewarded_, p.placementName, p.rewardName, p.rewardAmount);
             }),
      Listen(n.onRewardedVideoAdShowFailed, [this](const clients::AdError& e) { OnShowFailed(e); }),
      Listen(n.onRewardedVideoAdClicked,
             [](const clients::AdPlacementInfo&) { Report(&IAdsAnalytics::LogEvent_VideoAds_Click); }),
  };
}

void IronSourceRewardedVideo::OnDestroy() {
  // Get yields null when the engine holds no client. The undo functions are then dropped without
  // being called.
  if (engine().Get<clients::AdNetwork>())
    for (auto& undo : unsubscribe_) undo();
  unsubscribe_.clear();
}

void IronSourceRewardedVideo::ShowRewardedVideo() {
  // A request made while another is still waiting is dropped without a failure event.
  if (Showing) return;
  // Set before the routine starts, because the routine itself clears it. In the other order, a
  // routine that ran through without suspending would leave it stuck at true.
  Showing = true;
  StartRoutine(ShowRoutine());
}

// The network always shows its default placement; the name only starts the same request.
void IronSourceRewardedVideo::ShowRewardedVideo(const std::string&) { ShowRewardedVideo(); }

engine::Routine IronSourceRewardedVideo::ShowRoutine() {
  // The wait is measured from this moment in game time: a request made at 12 s gives up at about
  // 17 s.
  const float start = engine().time().time;
  const float timeout = kShowTimeout;
  std::string error;
  // Named first: g++ 12 can destroy a temporary inside a co_await expression twice.
  std::function<bool()> ready = [this] { return rewardedVideoAvailability_; };
  engine::Routine wait = WaitForAd(engine(), ready, start, timeout, error);
  co_await std::move(wait);
  // Showing covers only the wait, so IsLoading is already false while the ad is on screen.
  Showing = false;
  // The network is asked again instead of relying on how the wait ended, so an ad that is
  // available right after a timeout is still shown.
  if (network().IsRewardedVideoAvailable()) {
    Report(&IAdsAnalytics::LogEvent_VideoAds_ShowReady);
    network().ShowRewardedVideo();
  } else {
    Report(&IAdsAnalytics::LogEvent_VideoAds_ShowNotReady);
    GuardedInvoke(showFailed_, error);
  }
}

std::optional<AdPlacement> IronSourceRewardedVideo::GetPlacement(const std::string& placementName) const {
  auto info = network().GetPlacementInfo(placementName);
  // A placement the network doesn't know gives an empty result, not a placement with blank fields.
  if (!info) return std::nullopt;
  return AdPlacement{info->placementName, info->rewardName, info->rewardAmount};
}

void IronSourceRewardedVideo::OnOpened() {
  Report(&IAdsAnalytics::LogEvent_VideoAds_Show);
  GuardedInvoke(opened_);
  pause_.Pause(engine());
}

void IronSourceRewardedVideo::OnClosed() {
  // Listeners of the closed slot run while the game is still paused.
  GuardedInvoke(closed_);
  pause_.Resume(engine());
}

void IronSourceRewardedVideo::OnAvailabilityChanged(bool available) {
  // A waiting ShowRoutine sees this value through its ready function.
  rewardedVideoAvailability_ = available;
  KitLog(std::string("IronSourceRewardedVideo: RewardedVideoAvailabilityChangedEvent: ") + (available ? "True" : "False"),
         LOG_INFO);
}

void IronSourceRewardedVideo::OnShowFailed(const clients::AdError& error) {
  Report(&IAdsAnalytics::LogEvent_VideoAds_ShowFailed);
  GuardedInvoke(showFailed_, error.description);
  // A show can fail before the ad has opened, when no pause is held, so Resume is called only if
  // there is one to end.
  if (pause_.paused()) pause_.Resume(engine());
}
