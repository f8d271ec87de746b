// The game's ad manager over the kit's ad units: the rewarded wait and its time-out, the pair
// of success and failure, the game paused while an ad is open, interstitial pacing.
#include "ads/AdsManager.h"
#include "economy/GameManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "kit/ads/IronSourceInterstitial.h"
#include "kit/ads/IronSourceRewardedVideo.h"
#include "support/KitFixture.h"

namespace {

// Adds the AudioSystem that the pause tests later fetch from the engine to ask whether sound is
// paused.
void WithAudio(engine::Engine& e) {
  e.AddSystem(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>(false)));
}

}  // namespace

class AdsManagerTest : public KitTest {
 protected:
  // Call this before Video() or any GetService lookup, because it boots the game that provides
  // them. The boot is skipped when a Bootstrap already exists.
  AdsManager& Manager() {
    Host(WithAudio);
    if (!Bootstrap::Instance()) BootAndSettle();
    AdsManager* ads = AdsManager::Instance();
    Host().Step();  // its first frame subscribes it
    return *ads;
  }
  IronSourceRewardedVideo& Video() { return *Bootstrap::GetService<IronSourceRewardedVideo>(); }
  struct Outcome {
    int success = 0, failed = 0;
  };
};

// No frame is stepped between the request and the checks, so the failure has to be raised inside
// ShowRewardedVideo itself. The listener is therefore added before the call.
TEST_F(AdsManagerTest, OfflineRequestFailsInTheSameFrame) {
  Manager();
  SetOnline(false);
  std::string error = "unset";
  Video().onVideoAdShowFailedEvent().Add([&](const std::string& e) { error = e; });
  Video().ShowRewardedVideo();
  EXPECT_EQ(error, "NotReachable");
  EXPECT_FALSE(Video().IsLoading());
  EXPECT_EQ(LastEvent("analytics"), "videoads_show_notready");
}

// The time of failure is taken inside the listener, so the limits of 5.0 and 5.1 seconds apply to
// the moment of the time-out and not to the end of the run.
TEST_F(AdsManagerTest, NoAdTimesOutAfterFiveSeconds) {
  Manager();
  // With a fill rate of 0 no ad turns up, which leaves the time-out as the way the wait ends.
  Network().settings().fillRate = 0;
  std::string error = "unset";
  float failedAt = -1;
  Video().onVideoAdShowFailedEvent().Add([&](const std::string& e) {
    error = e;
    failedAt = Host().engine().time().time;
  });
  const float start = Host().engine().time().time;
  Video().ShowRewardedVideo();
  // The two runs stop at 4.9 and 5.2 seconds, one on either side of the five-second limit.
  Host().RunFor(4.9);
  EXPECT_TRUE(Video().IsLoading());
  EXPECT_EQ(error, "unset");
  Host().RunFor(0.3);
  EXPECT_EQ(error, "Timeout");
  EXPECT_GT(failedAt - start, 5.0f);
  EXPECT_LT(failedAt - start, 5.1f);
  EXPECT_FALSE(Video().IsLoading());
  EXPECT_EQ(LastEvent("attribution"), "videoads_show_notready");
}

TEST_F(AdsManagerTest, AdArrivingDuringTheWaitIsShownAndPausesTheGame) {
  AdsManager& ads = Manager();
  Network().settings().fillRate = 0;
  auto* audio = Host().engine().Get<engine::AudioSystem>();
  // A clock speed other than 1 shows that closing the ad brings back the earlier value instead of
  // setting normal speed.
  Host().engine().time().timeScale = 0.5f;
  int paid = 0, failed = 0;
  // Neither callback runs here, yet the pair is kept: the payment counted at the end comes from
  // this one, though the request that opens the ad is made on the video unit below.
  ads.ShowRewardedAd([&] { ++paid; }, [&] { ++failed; });  // not ready: logged, nothing runs
  EXPECT_EQ(Host().log().Count(engine::LogLevel::Error, "VideoAds service is not available."), 1);
  Video().ShowRewardedVideo();
  Host().RunFor(1);
  // The ad turns up after one second of waiting, well inside the five-second limit, and must open
  // without a second request.
  Network().SetRewardedAvailable(true);
  Host().Step(3);
  ASSERT_TRUE(Network().adShowing());
  EXPECT_EQ(Host().engine().time().timeScale, 0.0f);
  EXPECT_TRUE(audio->paused());
  // Stops just short of the countdown's end; the next run of one second carries it past. The
  // countdown has to go on while the game's timeScale is 0, or the reward would not come.
  Host().RunFor(Network().settings().adSeconds - 0.5);
  EXPECT_EQ(paid, 0);  // the countdown has not ended
  Host().RunFor(1);
  Host().Step(2);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_FALSE(Network().adShowing());
  EXPECT_EQ(Host().engine().time().timeScale, 0.5f);
  EXPECT_FALSE(audio->paused());
  const auto names = EventNames("analytics");
  // Checks that these events are present, not the order they came in.
  for (const char* expected : {"videoads_show_ready", "videoads_show", "videoads_finish"})
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
}

// The ad is closed after about one second, before it has earned its reward. The failure callback
// is null, so the early close must also work with only the success half given.
TEST_F(AdsManagerTest, ClosingBeforeTheCountdownPaysNothing) {
  AdsManager& ads = Manager();
  Network().SetRewardedAvailable(true);
  Host().Step();
  int paid = 0;
  ads.ShowRewardedAd([&] { ++paid; }, nullptr);
  Host().Step(3);
  ASSERT_TRUE(Network().adShowing());
  Host().RunFor(1);
  Network().CloseAd();
  Host().Step(2);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(Host().engine().time().timeScale, 1.0f);
}

TEST_F(AdsManagerTest, ShowFailureAfterOpenRestoresClockAndClearsThePair) {
  AdsManager& ads = Manager();
  int paid = 0;
  Network().SetRewardedAvailable(true);
  Host().Step();
  ads.ShowRewardedAd([&] { ++paid; }, nullptr);
  Host().Step(3);
  ASSERT_EQ(Host().engine().time().timeScale, 0.0f);
  // The failure is raised on the network directly while the ad is open. The clock is checked with
  // no step between, so it must be restored within this call.
  Network().onRewardedVideoAdShowFailed.Invoke({520, "lost"});
  EXPECT_EQ(Host().engine().time().timeScale, 1.0f);
  EXPECT_TRUE(ads.onSuccessRewarded == nullptr);  // the request is over
  // A reward that comes late, after the failure, must find no callback left to pay.
  Network().onRewardedVideoAdRewarded.Invoke({"DefaultRewardedVideo", "Reward", 1});
  EXPECT_EQ(paid, 0);
}

// Eight calls only raise the count; the ninth makes the request and sets the count back to 0. The
// number of fullads_request events stands for the number of requests.
TEST_F(AdsManagerTest, InterstitialsArePacedOneInNine) {
  AdsManager& ads = Manager();
  auto shown = [&] {
    const auto names = EventNames("analytics");
    return std::count(names.begin(), names.end(), "fullads_request");
  };
  Network().SetInterstitialReady();
  Host().Step();
  for (int i = 0; i < 8; ++i) ads.ShowInterstitial();
  EXPECT_EQ(shown(), 0);
  ads.ShowInterstitial();
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(ads.countInterstitial, 0);
  Host().Step(3);
  EXPECT_TRUE(Network().adShowing());
  Network().CloseAd();
  Host().Step(2);
  // Not ready at the ninth: a load starts and the tenth tries again.
  for (int i = 0; i < 9; ++i) ads.ShowInterstitial();
  EXPECT_EQ(shown(), 1);
  // The count stays at 9 when no ad was ready. Were it set back to 0, the player would go through
  // another nine calls, and the tenth below would show nothing.
  EXPECT_EQ(ads.countInterstitial, 9);
  // Gives the load started by the ninth call time to finish, with a tenth of a second to spare.
  Host().RunFor(Network().settings().loadSeconds + 0.1);
  ads.ShowInterstitial();
  EXPECT_EQ(shown(), 2);
}

// Code 509 is reported as not ready and 510 as a failed show; in both cases the listener gets the
// network's own description unchanged.
TEST_F(AdsManagerTest, ShowFailureCodeChoosesTheEvent) {
  Manager();
  auto* unit = Bootstrap::GetService<IronSourceInterstitial>();
  for (const auto& [code, event] : std::vector<std::pair<int, std::string>>{{509, "fullads_show_notready"}, {510, "fullads_show_failed"}}) {
    std::string description;
    auto token = unit->onInterstitialAdShowFailedEvent().Add([&](const std::string& d) { description = d; });
    Network().onInterstitialAdShowFailed.Invoke({code, "why " + std::to_string(code)});
    // The listener holds a reference to this round's description, so it has to go before the
    // string does; otherwise the next round would call it with a dead reference.
    unit->onInterstitialAdShowFailedEvent().Remove(token);
    EXPECT_EQ(LastEvent("analytics"), event);
    EXPECT_EQ(description, "why " + std::to_string(code));
  }
}

TEST_F(AdsManagerTest, AnInterstitialGetsTenSecondsThenTheRequestFailsWithTimeout) {
  Manager();
  Network().settings().fillRate = 0;
  auto* unit = Bootstrap::GetService<IronSourceInterstitial>();
  std::vector<std::string> failures;
  float failedAt = -1;
  // Other load failures may be reported during the wait, so they are all collected and only
  // "Timeout" sets the time.
  unit->onInterstitialAdLoadFailedEvent().Add([&](const std::string& why) {
    failures.push_back(why);
    if (why == "Timeout") failedAt = Host().engine().time().time;
  });
  const float start = Host().engine().time().time;
  unit->ShowInterstitial();
  // Runs to 9.9 seconds and then to 10.2, one on either side of the ten-second limit.
  Host().RunFor(9.9);
  EXPECT_TRUE(unit->IsLoading());
  EXPECT_EQ(std::count(failures.begin(), failures.end(), "Timeout"), 0);
  const auto names = EventNames("analytics");
  // Counted just before the limit, so the time-out must add exactly one event whatever was logged
  // earlier.
  const auto requestFailures = std::count(names.begin(), names.end(), "fullads_request_failed");
  Host().RunFor(0.3);
  EXPECT_FALSE(unit->IsLoading());
  EXPECT_EQ(std::count(failures.begin(), failures.end(), "Timeout"), 1);
  EXPECT_GT(failedAt - start, 10.0f);
  EXPECT_LT(failedAt - start, 10.1f);
  const auto after = EventNames("analytics");
  EXPECT_EQ(std::count(after.begin(), after.end(), "fullads_request_failed"), requestFailures + 1);
  EXPECT_EQ(LastEvent("attribution"), "fullads_request_failed");
}

// The request goes to the unit itself, past the manager's pacing; Manager() is called only to boot
// the game and let the manager subscribe. The half-speed clock shows that the earlier value is
// restored.
TEST_F(AdsManagerTest, AnOpenInterstitialPausesTheGameUntilItCloses) {
  Manager();
  auto* audio = Host().engine().Get<engine::AudioSystem>();
  Host().engine().time().timeScale = 0.5f;
  Network().SetInterstitialReady();
  Bootstrap::GetService<IronSourceInterstitial>()->ShowInterstitial();
  Host().Step(3);
  ASSERT_TRUE(Network().adShowing());
  EXPECT_EQ(Host().engine().time().timeScale, 0.0f);
  EXPECT_TRUE(audio->paused());
  Network().CloseAd();
  Host().Step(2);
  EXPECT_FALSE(Network().adShowing());
  EXPECT_EQ(Host().engine().time().timeScale, 0.5f);
  EXPECT_FALSE(audio->paused());
}

// Three calls in one frame must log two fullads_request events, not three, so a repeated call does
// not always count anew.
TEST_F(AdsManagerTest, InterstitialShowTwiceStartsOneRequest) {
  Manager();
  auto* unit = Bootstrap::GetService<IronSourceInterstitial>();
  unit->ShowInterstitial();
  unit->ShowInterstitial();
  unit->ShowInterstitial("Result");
  const auto names = EventNames("analytics");
  EXPECT_EQ(std::count(names.begin(), names.end(), "fullads_request"), 2);
  // Nothing asks again after the load, so the waiting request has to open the ad by itself.
  Host().RunFor(Network().settings().loadSeconds + 0.2);
  EXPECT_TRUE(Network().adShowing());
}

TEST_F(AdsManagerTest, AdEventsCarryThePlayersLevelAtTheirRequest) {
  AdsManager& ads = Manager();
  auto* player = Host().scene().CreateObject("GameManager")->AddComponent<GameManager>();
  // The player data is filled in by hand, so the level is known without loading a saved game.
  player->userData = std::make_unique<UserData>();
  player->userData->level = 4;
  ads.ReportLevelOf(player);
  // Returns one entry per event of that name, with "absent" where the level is missing. Comparing
  // the whole list therefore checks the number of events as well as the level, which is sent as
  // text.
  auto levelsOf = [&](const std::string& name) {
    std::vector<std::string> levels;
    for (const auto& e : Events("analytics"))
      if (e.value("name", "") == name) levels.push_back(e["params"].value("level", "absent"));
    return levels;
  };
  Network().SetRewardedAvailable(true);
  Network().SetInterstitialReady();
  Host().Step();
  ads.ShowRewardedAd([] {}, nullptr);
  EXPECT_EQ(levelsOf("videoads_show_ready"), std::vector<std::string>{"4"});
  Host().Step(3);
  // The rewarded ad is closed first, so the interstitial request starts with no other ad open.
  Network().CloseAd();
  Host().Step(2);
  // A level gained between requests is what the next request reports.
  player->userData->level = 5;
  // Only the last call of the pace makes a request, so exactly one event with level 5 is expected.
  for (int i = 0; i < AdsManager::kInterstitialPace; ++i) ads.ShowInterstitial();
  EXPECT_EQ(levelsOf("fullads_request"), std::vector<std::string>{"5"});
  EXPECT_EQ(Events("attribution").back()["params"].value("level", "absent"), "5");
}
