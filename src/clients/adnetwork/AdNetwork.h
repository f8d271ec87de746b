#pragma once
// Stand-in for the ad-mediation client library. It answers the calls the kit makes
// (consent, adapter debugging, initialisation with an application key and ad units,
// integration check, rewarded video, interstitial, banner) and raises the client's events on
// the main thread, in the engine's input pass after the call that caused them.
//
// Ads come and go: after initialisation a rewarded ad is loaded in the background, and every
// load takes `loadSeconds` of real time and finds an ad with probability `fillRate` (no ad
// while the device is offline). A full-screen ad runs for `adSeconds` of real time: its
// reward is earned only when that countdown ends; closing it earlier pays nothing. In a window
// the ad is drawn over everything with its countdown and a close button; headless, the viewer
// closes it as soon as the countdown ends unless a test closes it itself (CloseAd).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "clients/common/Event.h"
#include "engine/core/EngineSystem.h"

namespace engine {
class Engine;
}

namespace clients {

class AdOverlay;

struct AdError {
  int code = 0;
  std::string description;
};

// Error codes the client reports.
namespace AdErrorCode {
inline constexpr int kNotInitialized = 508;
inline constexpr int kNoAdsToShow = 509;
inline constexpr int kAdAlreadyShowing = 510;
inline constexpr int kNoInternet = 520;
inline constexpr int kNoFill = 606;
}  // namespace AdErrorCode

struct AdPlacementInfo {
  std::string placementName;
  std::string rewardName;
  int32_t rewardAmount = 0;
};

enum class BannerPosition { Top, Bottom };
enum class BannerSize { Smart };

struct AdNetworkSettings {
  float fillRate = 1;     // chance that one load finds an ad
  float loadSeconds = 2;  // real seconds one load takes
  float adSeconds = 5;    // countdown of a full-screen ad
  bool autoClose = true;  // the viewer closes the ad when the countdown ends
  bool overlay = false;   // draw the ad (in a window)
  std::vector<AdPlacementInfo> placements{{"DefaultRewardedVideo", "Reward", 1}};
};

class AdNetwork final : public engine::EngineSystem {
 public:
  enum class AdKind { Rewarded, Interstitial };

  explicit AdNetwork(engine::Engine& engine);
  ~AdNetwork() override;
  static AdNetwork& Of(engine::Engine& engine);

  // Start-up. Every start-up call is recorded by name in calls() (never with its arguments).
  void SetConsent(bool consent);
  void SetAdaptersDebug(bool enabled);
  void ShouldTrackNetworkState(bool track);
  void Init(const std::string& appKey, const std::vector<std::string>& adUnits);
  void ValidateIntegration();
  void OnApplicationPause(bool paused);
  bool initialized() const { return initialized_; }
  std::optional<bool> consent() const { return consent_; }
  const std::vector<std::string>& adUnits() const { return adUnits_; }
  const std::vector<std::string>& calls() const { return calls_; }

  // Rewarded video.
  bool IsRewardedVideoAvailable() const;
  void ShowRewardedVideo();
  std::optional<AdPlacementInfo> GetPlacementInfo(const std::string& placementName) const;
  Event<> onRewardedVideoAdOpened, onRewardedVideoAdClosed, onRewardedVideoAdStarted, onRewardedVideoAdEnded;
  Event<bool> onRewardedVideoAvailabilityChanged;
  Event<const AdPlacementInfo&> onRewardedVideoAdRewarded, onRewardedVideoAdClicked;
  Event<const AdError&> onRewardedVideoAdShowFailed;

  // Interstitial.
  void LoadInterstitial();
  bool IsInterstitialReady() const { return interstitialReady_; }
  void ShowInterstitial();
  void ShowInterstitial(const std::string& placementName);
  Event<> onInterstitialAdReady, onInterstitialAdShowSucceeded, onInterstitialAdClicked, onInterstitialAdOpened,
      onInterstitialAdClosed;
  Event<const AdError&> onInterstitialAdLoadFailed, onInterstitialAdShowFailed;

  // Banner.
  void LoadBanner(BannerSize size, BannerPosition position);
  void DisplayBanner();
  void HideBanner();
  bool bannerLoaded() const { return bannerLoaded_; }
  bool bannerVisible() const { return bannerVisible_; }
  std::optional<BannerPosition> bannerPosition() const { return bannerPosition_; }
  Event<> onBannerAdLoaded, onBannerAdClicked, onBannerAdScreenPresented, onBannerAdScreenDismissed,
      onBannerAdLeftApplication;
  Event<const AdError&> onBannerAdLoadFailed;

  // Scripting (tests, headless runs) and the viewer's actions.
  AdNetworkSettings& settings() { return settings_; }
  // Puts a rewarded ad in place (or takes it away) at once, with the availability event.
  void SetRewardedAvailable(bool available);
  // Makes an interstitial ready at once, with the ready event.
  void SetInterstitialReady();
  // The next show request fails with this error instead of showing.
  void FailNextShow(AdError error);
  bool adShowing() const { return showing_.has_value(); }
  std::optional<AdKind> showingKind() const;
  float adSecondsLeft() const;
  void CloseAd();  // the viewer presses close
  void ClickAd();  // the viewer taps the ad
  void ClickBanner();

  void DispatchInput() override;
  void OnQuit() override;

 private:
  struct Load {
    float left = 0;
    bool active = false;
  };
  struct Showing {
    AdKind kind;
    std::string placement;
    float elapsed = 0;
    bool countdownDone = false;
  };
  void Post(std::function<void()> event);
  void RunPosted();
  void StartRewardedLoad();
  bool Advance(Load& load, float dt);
  bool LoadFinds(AdError& why);
  void AdvanceLoads(float dt);
  void AdvanceShowing(float dt);
  bool TakeScriptedFailure(Event<const AdError&>& failed);
  void BeginShow(AdKind kind, std::string placement);
  void FinishCountdown();
  void EndShow();
  bool reachable() const;

  engine::Engine& engine_;
  AdNetworkSettings settings_;
  std::mt19937 random_;
  std::vector<std::string> calls_;
  std::vector<std::string> adUnits_;
  std::optional<bool> consent_;
  bool initialized_ = false;
  bool rewardedAvailable_ = false;
  bool interstitialReady_ = false;
  bool bannerLoaded_ = false;
  bool bannerVisible_ = false;
  std::optional<BannerPosition> bannerPosition_;
  Load rewardedLoad_, interstitialLoad_, bannerLoad_;
  std::optional<Showing> showing_;
  std::optional<AdError> failNextShow_;
  std::vector<std::function<void()>> posted_;
  std::unique_ptr<AdOverlay> overlay_;
};

}  // namespace clients
