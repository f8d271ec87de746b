/*
 * Simulates an ad client with timers and a queue of events. Requests change the state at once but
 * queue their events with Post, and DispatchInput delivers these before it advances the loads and
 * then the ad on screen, so no listener runs inside the call that caused its event. Rewarded,
 * interstitial and banner ads each have their own load timer, while the two full-screen kinds
 * share one showing slot that passes through BeginShow, FinishCountdown and EndShow. Load timers
 * stand still until Init has succeeded.
 */
#include "clients/adnetwork/AdNetwork.h"

#include <algorithm>

#include "clients/adnetwork/AdOverlay.h"
#include "clients/common/ClientSettings.h"
#include "clients/common/Device.h"
#include "clients/common/SystemOf.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace clients {
namespace {

AdNetworkSettings ReadSettings(const engine::Engine& engine) {
  AdNetworkSettings s;
  s.overlay = !engine.headless();
  s.autoClose = engine.headless();
  const auto json = LoadClientSettings(engine, "adnetwork");
  s.fillRate = std::clamp(SettingOr(json, "adnetwork", "fillRate", s.fillRate), 0.0f, 1.0f);
  s.loadSeconds = std::max(0.0f, SettingOr(json, "adnetwork", "loadSeconds", s.loadSeconds));
  s.adSeconds = std::max(0.0f, SettingOr(json, "adnetwork", "adSeconds", s.adSeconds));
  return s;
}

}  // namespace

// The network has its own generator, derived from the engine seed, so equal seeds repeat the same
// fill results without using up the engine's random numbers. Seed 1 gives 7936.
AdNetwork::AdNetwork(engine::Engine& engine)
    : engine_(engine), settings_(ReadSettings(engine)), random_(static_cast<uint32_t>(engine.config().seed * 7919u + 17u)) {}

// Defined here because destroying the overlay pointer needs the complete AdOverlay type, which the
// header only declares.
AdNetwork::~AdNetwork() = default;

AdNetwork& AdNetwork::Of(engine::Engine& engine) { return SystemOf<AdNetwork>(engine); }

void AdNetwork::SetConsent(bool consent) {
  calls_.push_back("SetConsent");
  consent_ = consent;
}

void AdNetwork::SetAdaptersDebug(bool enabled) {
  calls_.push_back("SetAdaptersDebug");
  if (enabled) engine::Log::Info("Ad network: adapter debugging on");
}

void AdNetwork::ShouldTrackNetworkState(bool) { calls_.push_back("ShouldTrackNetworkState"); }

void AdNetwork::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
  calls_.push_back("Init");
  // A repeated call is recorded but keeps the first ad units. A call with an empty key leaves the
  // flag unset, so a later one can still succeed.
  if (initialized_) return;
  if (appKey.empty()) {
    engine::Log::Error("Ad network: initialisation without an application key");
    return;
  }
  // The key itself is never written anywhere.
  initialized_ = true;
  adUnits_ = adUnits;
  engine::Log::Info("Ad network: initialised with " + std::to_string(adUnits.size()) + " ad units");
  // Only rewarded ads load unasked, and only when this exact unit name is listed; interstitials
  // and banners wait for their load calls.
  if (std::find(adUnits.begin(), adUnits.end(), "rewardedvideo") != adUnits.end()) StartRewardedLoad();
}

void AdNetwork::ValidateIntegration() {
  calls_.push_back("ValidateIntegration");
  engine::Log::Info(std::string("Ad network: integration ") + (initialized_ ? "verified" : "incomplete: not initialised"));
}

void AdNetwork::OnApplicationPause(bool paused) {
  calls_.push_back(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
}

bool AdNetwork::reachable() const { return Device::Of(engine_).reachable(); }

// ---- rewarded ----

bool AdNetwork::IsRewardedVideoAvailable() const { return rewardedAvailable_ && reachable(); }

void AdNetwork::ShowRewardedVideo() {
  // A scripted failure is used up first, even when the show would have failed for another reason.
  if (TakeScriptedFailure(onRewardedVideoAdShowFailed)) return;
  if (showing_) {
    Post([this] { onRewardedVideoAdShowFailed.Invoke({AdErrorCode::kAdAlreadyShowing, "Show Fail: An ad is already showing"}); });
    return;
  }
  if (!IsRewardedVideoAvailable()) {
    Post([this] { onRewardedVideoAdShowFailed.Invoke({AdErrorCode::kNoAdsToShow, "Show Fail: No ads to show"}); });
    return;
  }
  // One loaded ad pays for one show, so availability drops before the ad opens. Listeners get the
  // availability change first, then opened and started, all in the same pass.
  rewardedAvailable_ = false;
  Post([this] { onRewardedVideoAvailabilityChanged.Invoke(false); });
  BeginShow(AdKind::Rewarded, settings_.placements.empty() ? "" : settings_.placements.front().placementName);
  Post([this] {
    onRewardedVideoAdOpened.Invoke();
    onRewardedVideoAdStarted.Invoke();
  });
}

std::optional<AdPlacementInfo> AdNetwork::GetPlacementInfo(const std::string& placementName) const {
  for (const AdPlacementInfo& p : settings_.placements)
    if (p.placementName == placementName) return p;
  return std::nullopt;
}

void AdNetwork::SetRewardedAvailable(bool available) {
  // Any load under way is cancelled even if availability does not change, so it cannot overturn
  // the forced state later; the event is raised only on a real change.
  rewardedLoad_.active = false;
  if (rewardedAvailable_ == available) return;
  rewardedAvailable_ = available;
  Post([this, available] { onRewardedVideoAvailabilityChanged.Invoke(available); });
}

void AdNetwork::StartRewardedLoad() {
  // A load already running keeps its remaining time, which makes repeated calls harmless.
  if (rewardedAvailable_ || rewardedLoad_.active) return;
  rewardedLoad_ = {settings_.loadSeconds, true};
}

// ---- interstitial ----

void AdNetwork::LoadInterstitial() {
  if (!initialized_) {
    Post([this] { onInterstitialAdLoadFailed.Invoke({AdErrorCode::kNotInitialized, "Load Fail: Init not called"}); });
    return;
  }
  // Asking again while an ad is ready repeats the ready event, and asking during a load neither
  // restarts the timer nor adds a second event.
  if (interstitialReady_) {
    Post([this] { onInterstitialAdReady.Invoke(); });
    return;
  }
  if (!interstitialLoad_.active) interstitialLoad_ = {settings_.loadSeconds, true};
}

void AdNetwork::ShowInterstitial() { ShowInterstitial(std::string{}); }

void AdNetwork::ShowInterstitial(const std::string& placementName) {
  if (TakeScriptedFailure(onInterstitialAdShowFailed)) return;
  if (showing_) {
    Post([this] { onInterstitialAdShowFailed.Invoke({AdErrorCode::kAdAlreadyShowing, "Show Fail: An ad is already showing"}); });
    return;
  }
  if (!interstitialReady_) {
    Post([this] { onInterstitialAdShowFailed.Invoke({AdErrorCode::kNoAdsToShow, "Show Fail: No ads to show"}); });
    return;
  }
  interstitialReady_ = false;
  BeginShow(AdKind::Interstitial, placementName);
  Post([this] {
    onInterstitialAdOpened.Invoke();
    onInterstitialAdShowSucceeded.Invoke();
  });
}

void AdNetwork::SetInterstitialReady() {
  interstitialLoad_.active = false;
  interstitialReady_ = true;
  Post([this] { onInterstitialAdReady.Invoke(); });
}

// ---- banner ----

void AdNetwork::LoadBanner(BannerSize, BannerPosition position) {
  bannerPosition_ = position;
  if (!initialized_) {
    Post([this] { onBannerAdLoadFailed.Invoke({AdErrorCode::kNotInitialized, "Load Fail: Init not called"}); });
    return;
  }
  // Unlike the other kinds, a new banner request restarts a running load: with 0.5 of 2 seconds
  // left, it waits the full 2 again.
  bannerLoad_ = {settings_.loadSeconds, true};
}

// Has no lasting effect before a banner has loaded: the request is not remembered, so it must be
// made again after the loaded event.
void AdNetwork::DisplayBanner() { bannerVisible_ = bannerLoaded_; }
void AdNetwork::HideBanner() { bannerVisible_ = false; }

void AdNetwork::ClickBanner() {
  if (!bannerVisible_) return;
  Post([this] {
    onBannerAdClicked.Invoke();
    onBannerAdScreenPresented.Invoke();
    onBannerAdScreenDismissed.Invoke();
  });
}

// ---- the ad on screen ----

bool AdNetwork::TakeScriptedFailure(Event<const AdError&>& failed) {
  if (!failNextShow_) return false;
  AdError error = *failNextShow_;
  failNextShow_.reset();
  // The error is copied because the stored one has just been cleared. The event is captured by
  // reference, so callers must pass one that outlives the queue, such as a member of this class.
  Post([&failed, error] { failed.Invoke(error); });
  return true;
}

void AdNetwork::FailNextShow(AdError error) { failNextShow_ = std::move(error); }

std::optional<AdNetwork::AdKind> AdNetwork::showingKind() const {
  if (!showing_) return std::nullopt;
  return showing_->kind;
}

float AdNetwork::adSecondsLeft() const {
  return showing_ ? std::max(0.0f, settings_.adSeconds - showing_->elapsed) : 0.0f;
}

void AdNetwork::BeginShow(AdKind kind, std::string placement) {
  // The slot must be filled before the overlay opens, since the overlay reads the ad's kind and
  // remaining seconds from it.
  showing_ = Showing{kind, std::move(placement)};
  if (settings_.overlay) overlay_ = AdOverlay::Open(engine_, *this);
}

void AdNetwork::FinishCountdown() {
  // With autoClose off the ad stays up after the countdown, and this flag keeps the reward from
  // being paid again on each later frame.
  showing_->countdownDone = true;
  if (showing_->kind == AdKind::Rewarded) {
    // A placement missing from the settings still pays 1 "Reward" under the requested name. The
    // lambda holds a copy because EndShow may clear the slot before the event runs.
    AdPlacementInfo placement = GetPlacementInfo(showing_->placement).value_or(AdPlacementInfo{showing_->placement, "Reward", 1});
    Post([this, placement] {
      onRewardedVideoAdEnded.Invoke();
      onRewardedVideoAdRewarded.Invoke(placement);
    });
  }
  if (settings_.autoClose) EndShow();
}

void AdNetwork::CloseAd() {
  if (showing_) EndShow();
}

void AdNetwork::ClickAd() {
  if (!showing_) return;
  if (showing_->kind == AdKind::Interstitial) {
    Post([this] { onInterstitialAdClicked.Invoke(); });
    return;
  }
  AdPlacementInfo placement = GetPlacementInfo(showing_->placement).value_or(AdPlacementInfo{showing_->placement, "", 0});
  Post([this, placement] { onRewardedVideoAdClicked.Invoke(placement); });
}

void AdNetwork::EndShow() {
  // The kind is saved first because the reset destroys it. Closing a rewarded ad also begins
  // loading the next one, while an interstitial has to be requested again.
  const AdKind kind = showing_->kind;
  showing_.reset();
  overlay_.reset();
  if (kind == AdKind::Rewarded) {
    Post([this] { onRewardedVideoAdClosed.Invoke(); });
    StartRewardedLoad();
  } else {
    Post([this] { onInterstitialAdClosed.Invoke(); });
  }
}

// ---- the frame ----

void AdNetwork::Post(std::function<void()> event) { posted_.push_back(std::move(event)); }

void AdNetwork::RunPosted() {
  // Events posted by a listener run in the next frame, as a real client's would.
  std::vector<std::function<void()>> now;
  // Swapping also protects the loop, as a listener that posts would otherwise grow the vector
  // being walked.
  now.swap(posted_);
  for (auto& event : now) event();
}

bool AdNetwork::Advance(Load& load, float dt) {
  if (!load.active) return false;
  // A load with 0.01 s left finishes on a 0.016 s frame; the excess is dropped, not carried into
  // the next load.
  load.left -= dt;
  if (load.left > 0) return false;
  load.active = false;
  return true;
}

bool AdNetwork::LoadFinds(AdError& why) {
  if (!reachable()) {
    why = {AdErrorCode::kNoInternet, "Load Fail: No internet connection"};
    return false;
  }
  std::uniform_real_distribution<float> draw(0.0f, 1.0f);
  // At a rate of 1 no number is drawn. At 0.3 a draw of 0.42 means no fill, and at 0 every draw
  // fails.
  if (settings_.fillRate < 1.0f && draw(random_) >= settings_.fillRate) {
    why = {AdErrorCode::kNoFill, "Load Fail: No fill"};
    return false;
  }
  return true;
}

void AdNetwork::AdvanceLoads(float dt) {
  AdError why;
  if (Advance(rewardedLoad_, dt)) {
    if (LoadFinds(why)) {
      SetRewardedAvailable(true);
    } else {
      // Each retry waits the full load time again and raises no failure event, also while offline.
      StartRewardedLoad();  // the client keeps trying in the background
    }
  }
  if (Advance(interstitialLoad_, dt)) {
    if (LoadFinds(why)) {
      SetInterstitialReady();
    } else {
      Post([this, why] { onInterstitialAdLoadFailed.Invoke(why); });
    }
  }
  if (Advance(bannerLoad_, dt)) {
    bannerLoaded_ = LoadFinds(why);
    if (bannerLoaded_) {
      Post([this] { onBannerAdLoaded.Invoke(); });
    } else {
      Post([this, why] { onBannerAdLoadFailed.Invoke(why); });
    }
  }
}

void AdNetwork::AdvanceShowing(float dt) {
  if (!showing_) return;
  showing_->elapsed += dt;
  if (!showing_->countdownDone && showing_->elapsed >= settings_.adSeconds) FinishCountdown();
  // The slot is tested again because FinishCountdown may just have ended the show.
  if (overlay_ && showing_) overlay_->Refresh(adSecondsLeft());
}

void AdNetwork::DispatchInput() {
  RunPosted();
  // Unscaled time keeps loads and countdowns running when game time is slowed or stopped.
  const float dt = engine_.time().unscaledDeltaTime;
  // Going offline takes the ready rewarded ad away, as the device's availability would.
  if (rewardedAvailable_ && !reachable()) {
    // Availability has to be cleared first, or StartRewardedLoad would return at once and no
    // replacement would be loaded.
    SetRewardedAvailable(false);
    StartRewardedLoad();
  }
  if (initialized_) AdvanceLoads(dt);
  AdvanceShowing(dt);
}

void AdNetwork::OnQuit() {
  // Events still queued are dropped, so no listener is called during shutdown.
  posted_.clear();
  overlay_.reset();
}

}  // namespace clients
