/*
 * Follows analytics events from the kit's services to two sinks, product analytics and
 * attribution, and checks what each one records. Most tests boot, let start-up settle, send an
 * event through a service interface and compare the newest records of the event log, or count
 * lines in the host's log. Resources and the dependency status are set before booting, because
 * start-up acts on them. One test sends through the game's manager instead, which reaches product
 * analytics without the kit's name cleaning or added parameters.
 */
#include "support/KitFixture.h"
#include "clients/analytics/ProductAnalytics.h"
#include "clients/attribution/Attribution.h"
#include "economy/GameManager.h"
#include "game/KitAnalyticsEvents.h"
#include "kit/analytics/AdsAnalytics.h"
#include "kit/analytics/AppsflyerService.h"
#include "kit/analytics/DirectAnalytics.h"
#include "kit/analytics/EngagementAnalytics.h"
#include "kit/analytics/EngagementContext.h"
#include "kit/analytics/FirebaseAnalyticsService.h"
#include "kit/core/RuntimePlatform.h"

TEST_F(KitTest, KitEventReachesProductAnalyticsThenAttributionWithOnlyLevel) {
  BootAndSettle();
  // Start-up has already logged events, so the old size doubles as the index of the first new
  // record: product analytics at before, attribution at before + 1.
  const auto before = clients::EventLog::Read(clients::EventLog::PathFor(Host().engine())).size();
  Bootstrap::GetService<IAdsAnalytics>()->LogEvent_VideoAds_Show();
  const auto all = clients::EventLog::Read(clients::EventLog::PathFor(Host().engine()));
  ASSERT_EQ(all.size(), before + 2);
  EXPECT_EQ(all[before]["source"], "analytics");
  EXPECT_EQ(all[before + 1]["source"], "attribution");
  EXPECT_EQ(all[before]["params"], (nlohmann::json{{"level", "0"}, {"NetworkReachability", "ReachableViaLocalAreaNetwork"}}));
  EXPECT_EQ(all[before + 1]["params"], (nlohmann::json{{"level", "0"}}));
  // No song is set, so song_id is left out of the parameters with a warning; it appears once
  // although two sinks receive the event.
  EXPECT_EQ(Host().log().Count(engine::LogLevel::Warning, "Parameter song_id is null"), 1);
}

TEST_F(KitTest, EventNamesAreCleanedAndBannerCarriesOnlyReachability) {
  // Spaces and hyphens become underscores, while dots and existing underscores stay as they are.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"level up", "level_up"}, {"mini-game end", "mini_game_end"}, {"___", "___"}, {"a.b", "a.b"}};
  for (const auto& [raw, clean] : cases) EXPECT_EQ(FirebaseAnalyticsService::ValidateFirebaseName(raw), clean);
  BootAndSettle();
  Bootstrap::GetService<IAdsAnalytics>()->LogEvent_Banner_Show();
  EXPECT_EQ(Events("analytics").back()["params"], (nlohmann::json{{"NetworkReachability", "ReachableViaLocalAreaNetwork"}}));
  // The number 3 is passed in and the string "3" is recorded: parameter values reach the log as
  // text.
  Bootstrap::GetService<FirebaseAnalyticsService>()->LogEvent("song end", AnalyticsParams{{"level", 3}});
  EXPECT_EQ(Events("analytics").back()["name"], "song_end");
  EXPECT_EQ(Events("analytics").back()["params"]["level"], "3");
}

TEST_F(KitTest, SessionCounterCountsLaunches) {
  for (const char* expected : {"1", "2"}) {
    // The second pass restarts the existing host rather than making a new one, so the stored count
    // carries over and reads 2.
    if (host_) host_->Restart();
    BootAndSettle();
    nlohmann::json property;
    // The loop keeps the last user property it meets, which belongs to the newest launch even if
    // earlier records are still in the log.
    for (auto& e : Events("analytics"))
      if (e["kind"] == "user_property") property = e;
    EXPECT_EQ(property["name"], "kvt_open_session");
    EXPECT_EQ(property["value"], expected);
  }
}

TEST_F(KitTest, AttributionOpensTheSessionFirstAndLogsConversions) {
  BootAndSettle();
  const auto events = Events("attribution");
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front()["name"], "af_open_session");
  EXPECT_EQ(events.front()["params"], (nlohmann::json{{"af_count", "1"}}));
  clients::Attribution::Of(Host().engine()).DeliverConversionData(R"({"af_status":"Organic"})");
  EXPECT_EQ(Host().log().Count("onConversionDataSuccess: {\"af_status\":\"Organic\"}"), 1);
}

TEST_F(KitTest, EditorVariantsOnlyLog) {
  BootAndSettle(NoMainScene(RuntimePlatform::WindowsEditor));
  Bootstrap::GetService<IAdsAnalytics>()->LogEvent_FullAds_Show();
  EXPECT_TRUE(Events("attribution").empty());
  EXPECT_FALSE(clients::Attribution::Of(Host().engine()).initialized());
  EXPECT_EQ(Host().log().Count(engine::LogLevel::Info, "[Editor] LogEvent af_open_session"), 1);
  // The editor line prints unset strings as empty instead of dropping them, and each parameter
  // ends with a comma and a space.
  EXPECT_EQ(Host().log().Count(engine::LogLevel::Info, "[Editor] LogEvent params: song_id=, song_name=, screen=, level=0, "), 1);
}

TEST_F(KitTest, UnresolvedDependenciesDropEverySinkEvent) {
  WriteResource("ServiceConfigurations", R"({"configs":[{"name":"KvtAppsflyers","enable":false}]})");
  // Creates the host without booting, so the status below is in place before the analytics service
  // checks its dependencies.
  Host();
  clients::ProductAnalytics::Of(Host().engine()).SetDependencyStatusForTest(clients::DependencyStatus::UnavilableMissing);
  BootAndSettle();
  EXPECT_EQ(Bootstrap::GetService<FirebaseAnalyticsService>()->GetStatus(), ServiceStatus::Unvailable);
  EXPECT_EQ(Host().log().Count(engine::LogLevel::Error, "Could not resolve all Firebase dependencies: UnavilableMissing"), 1);
  Bootstrap::GetService<IAdsAnalytics>()->LogEvent_FullAds_Show();
  EXPECT_TRUE(Events("analytics").empty());
}

TEST_F(KitTest, NoSinkLosesTheEventWithOneError) {
  // With both sink packages switched off, the event has nowhere to go and must produce a single
  // error rather than a crash.
  WriteResource("ServiceConfigurations",
                R"({"configs":[{"name":"KvtAppsflyers","enable":false},{"name":"KvtFirebase_Dotnet4","enable":false}]})");
  Boot();
  Bootstrap::GetService<IEngagementAnalytics>()->LogEventSongPreview();
  EXPECT_EQ(Host().log().Count(engine::LogLevel::Error, "Analytics Service is not available"), 1);
}

TEST_F(KitTest, GameDirectEventsGoStraightToTheClient) {
  BootAndSettle();
  GameManager* manager = Host().scene().CreateObject("GameManager")->AddComponent<GameManager>();
  KitAnalyticsEvents analytics;
  // The manager gets the address of a local, so analytics has to outlive the send below.
  manager->roles.analytics = &analytics;
  manager->SendFirebaseAnalytics("Start MiniGame", "minigame_id", "12");
  const auto last = Events("analytics").back();
  EXPECT_EQ(last["name"], "Start MiniGame");  // no cleaning, no reachability
  EXPECT_EQ(last["params"], (nlohmann::json{{"minigame_id", "12"}}));
  EXPECT_NE(LastEvent("attribution"), "Start MiniGame");
}

TEST_F(KitTest, KeysNeverReachTheLogOrTheEventLog) {
  BootAndSettle();
  // Keys are looked for in two places: the host's log lines in memory and then the event log file,
  // read whole.
  for (const auto& line : Host().log().Lines()) {
    EXPECT_EQ(line.text.find("placeholder-android-app-key"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("placeholder-developer-key"), std::string::npos) << line.text;
  }
  std::ifstream in(clients::EventLog::PathFor(Host().engine()));
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all.find("placeholder-"), std::string::npos);
}
