/*
 * Connects the game to whichever ad services Bootstrap can supply: Start subscribes to their
 * events and OnDestroy removes those subscriptions by token. A rewarded request leaves its two
 * callbacks in public members, and a later rewarded or failed event takes them, so at most one of
 * the pair runs. Interstitial requests have no callbacks; they only move a counter that decides
 * when one is shown.
 */
#include "ads/AdsManager.h"

#include "economy/GameManager.h"
#include "engine/core/Log.h"
#include "kit/ads/IInterstitialAds.h"
#include "kit/ads/IVideoAds.h"
#include "kit/analytics/AdsContext.h"
#include "kit/core/Bootstrap.h"

void AdsManager::Start() {
  if (IVideoAds* video = Bootstrap::GetService<IVideoAds>()) {
    tokens_.rewarded = video->onVideoAdRewardedEvent().Add([this](const std::string&, const std::string&, int32_t) { OnRewarded(); });
    tokens_.closed = video->onVideoAdsClosedEvent().Add([] {});
    tokens_.failed = video->onVideoAdShowFailedEvent().Add([this](const std::string&) { OnFailed(); });
    // Marks the tokens as real, so OnDestroy removes nothing for a service that was absent here,
    // even if one has been registered since.
    subscribedVideo_ = true;
  }
  if (IInterstitialAds* interstitial = Bootstrap::GetService<IInterstitialAds>()) {
    tokens_.interstitialShowFailed = interstitial->onInterstitialAdShowFailedEvent().Add([](const std::string&) {});
    tokens_.interstitialShowSucceeded = interstitial->onInterstitialAdShowSucceededEvent().Add([] {});
    tokens_.interstitialClosed = interstitial->onInterstitialAdClosedEvent().Add([] {});
    subscribedInterstitial_ = true;
  }
}

void AdsManager::OnDestroy() {
  // The service is looked up again rather than kept from Start, so one that has gone by now is
  // simply skipped.
  if (IVideoAds* video = subscribedVideo_ ? Bootstrap::GetService<IVideoAds>() : nullptr) {
    video->onVideoAdRewardedEvent().Remove(tokens_.rewarded);
    video->onVideoAdsClosedEvent().Remove(tokens_.closed);
    video->onVideoAdShowFailedEvent().Remove(tokens_.failed);
  }
  if (IInterstitialAds* interstitial = subscribedInterstitial_ ? Bootstrap::GetService<IInterstitialAds>() : nullptr) {
    interstitial->onInterstitialAdShowFailedEvent().Remove(tokens_.interstitialShowFailed);
    interstitial->onInterstitialAdShowSucceededEvent().Remove(tokens_.interstitialShowSucceeded);
    interstitial->onInterstitialAdClosedEvent().Remove(tokens_.interstitialClosed);
  }
  SceneSingleton<AdsManager>::OnDestroy();
}

// A repeated rewarded event finds the callback already taken and does nothing.
void AdsManager::OnRewarded() {
  if (!onSuccessRewarded) return;
  onFailedRewarded = nullptr;
  // Both members are emptied before the call, so a callback that asks for another ad can store a
  // new pair without having it wiped on return.
  auto success = std::move(onSuccessRewarded);
  onSuccessRewarded = nullptr;
  success();
}

void AdsManager::OnFailed() {
  if (!onFailedRewarded) {
    // A failure with nothing to tell still ends the request: the success must not run later.
    onSuccessRewarded = nullptr;
    return;
  }
  onSuccessRewarded = nullptr;
  auto failed = std::move(onFailedRewarded);
  onFailedRewarded = nullptr;
  failed();
}

// With no context or no player the level already in the context stays as it was.
void AdsManager::FillContext() const {
  AdsContext* context = Bootstrap::GetService<AdsContext>();
  if (context && player_) context->Level = player_->Level();
}

// The callbacks are stored before the ad is shown, because the service's events find them only
// through the members. A new request replaces a pair still waiting.
void AdsManager::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailed) {
  FillContext();
  onSuccessRewarded = std::move(onSuccess);
  onFailedRewarded = std::move(onFailed);
  IVideoAds* video = Bootstrap::GetService<IVideoAds>();
  if (video && video->RewardedVideoAvailability()) {
    video->ShowRewardedVideo();
    return;
  }
  engine::Log::Error("VideoAds service is not available.");
}

bool AdsManager::IsRewardedReady() const {
  IVideoAds* video = Bootstrap::GetService<IVideoAds>();
  return video && video->RewardedVideoAvailability();
}

void AdsManager::LoadInterstitial() {
  FillContext();
  if (IInterstitialAds* interstitial = Bootstrap::GetService<IInterstitialAds>()) interstitial->LoadInterstitial();
}

// From zero, calls one to eight only count and the ninth tries to show. If no ad is ready it asks
// for a load and the count stays at 9, so the tenth call tries again instead of waiting for nine
// more.
void AdsManager::ShowInterstitial() {
  ++countInterstitial;
  if (countInterstitial < kInterstitialPace) return;
  FillContext();
  IInterstitialAds* interstitial = Bootstrap::GetService<IInterstitialAds>();
  if (!interstitial) return;
  if (interstitial->IsInterstitialReady()) {
    interstitial->ShowInterstitial();
    countInterstitial = 0;
  } else {
    interstitial->LoadInterstitial();
  }
}
