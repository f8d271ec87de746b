// Faults found by trying the kit and its stand-in clients with bad settings and odd stored
// values: each one keeps working, says what it did once, and leaks nothing into what a user sees.
#include <climits>
#include <filesystem>

#include "support/KitFixture.h"
#include "clients/attribution/Attribution.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "kit/analytics/EngagementContext.h"
#include "kit/analytics/FirebaseAnalyticsService.h"
#include "kit/analytics/IEngagementAnalytics.h"
#include "kit/core/Utils.h"

namespace {

// One bad settings file: the client whose file is replaced, the text written to it, and the
// warning expected for it.
struct BadSetting {
  const char* client;
  const char* text;
  const char* warning;
};

TEST_F(KitTest, ClientSettingsOfTheWrongTypeGiveTheDefaultsWithOneWarning) {
  // Each row spoils one value in a different way: a text or a list where a number belongs, a
  // number where a text belongs. 1e12 has no fraction but is still refused as a whole number; it
  // is far beyond what a 32-bit int holds.
  const BadSetting cases[] = {
      {"adnetwork", R"({"fillRate":"high","loadSeconds":2.0})", R"(adnetwork: "fillRate" is not a number)"},
      {"adnetwork", R"({"adSeconds":[5]})", R"(adnetwork: "adSeconds" is not a number)"},
      {"device", R"({"reachability":5})", R"(device: "reachability" is not a text)"},
      {"analytics", R"({"dependencyStatus":"ok"})", R"(analytics: "dependencyStatus" is not a whole number)"},
      {"analytics", R"({"dependencyStatus":1e12})", R"(analytics: "dependencyStatus" is not a whole number)"},
  };
  for (const BadSetting& c : cases) {
    // Each round drops the previous host and starts from the shipped client settings, so the file
    // written below is the one bad file. The folder is removed first because fs::copy, without an
    // overwrite option, fails on files that already exist.
    host_.reset();
    fs::remove_all(assets_ / "Resources" / "clients");
    fs::copy(fs::path(STUDIO_SHIPPED_RESOURCES) / "clients", assets_ / "Resources" / "clients");
    WriteResource(std::string("clients/") + c.client, c.text);
    BootAndSettle();
    Bootstrap::GetService<IEngagementAnalytics>()->LogEventSongPreview();
    EXPECT_EQ(Host().log().Count(engine::LogLevel::Warning, c.warning), 1) << c.text;
    // Without its first letter the word matches both "Exception" and "exception".
    EXPECT_EQ(Host().log().Count("xception"), 0) << c.text;
    // The ad network started, and the kit's events reach product analytics.
    EXPECT_TRUE(Network().initialized()) << c.text;
    EXPECT_EQ(Bootstrap::GetService<FirebaseAnalyticsService>()->GetStatus(), ServiceStatus::Available) << c.text;
    EXPECT_EQ(LastEvent("analytics"), "song_preview") << c.text;
  }
}

TEST_F(KitTest, AnUnsetContentIdIsLeftOutAsTheOtherUnsetFieldsAre) {
  BootAndSettle();
  auto* context = Bootstrap::GetService<EngagementContext>();
  // One field is set so that the test can tell unset fields being left out from the parameters
  // being lost altogether.
  context->SongId = "7";
  Bootstrap::GetService<IEngagementAnalytics>()->LogEventSongStart();
  const nlohmann::json unset = Events("analytics").back()["params"];
  EXPECT_EQ(unset.count("content_id"), 0u) << unset;
  EXPECT_EQ(unset.count("item_source"), 0u) << unset;
  EXPECT_EQ(unset["song_id"], "7");

  // Once there are ids, the same event carries them as one text joined by commas.
  context->ContentIDs = {"a", "b"};
  Bootstrap::GetService<IEngagementAnalytics>()->LogEventSongStart();
  EXPECT_EQ(Events("analytics").back()["params"]["content_id"], "a,b");
}

TEST_F(KitTest, TheLaunchCounterStopsAtItsTopInsteadOfWrapping) {
  // Creates the host before the boot, so that the stored counter is in place when the analytics
  // service starts and counts this launch.
  Host();
  // One more launch would overflow a signed int, so the counter has to stay where it is.
  engine::PlayerPrefs::SetInt(FirebaseAnalyticsService::kvtSession, INT_MAX);
  BootAndSettle();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(FirebaseAnalyticsService::kvtSession), INT_MAX);
  // The analytics client gets the same number, as text.
  EXPECT_EQ(Events("analytics").back()["value"], std::to_string(INT_MAX));
}

TEST_F(KitTest, AttributionCallbackTextIsLoggedAtDebugLevelOnly) {
  BootAndSettle();
  // Carries an advertising id, which must not reach the log levels above Debug.
  const std::string secret = R"({"campaign":"winter-push","advertising_id":"38400000-8cf0-11bd-b23e-10b96e40000d"})";
  auto& attribution = clients::Attribution::Of(Host().engine());
  attribution.DeliverConversionData(secret);
  attribution.DeliverAppOpenAttribution(secret);
  attribution.DeliverConversionFailure("device 38400000-8cf0-11bd-b23e-10b96e40000d");
  // One line for each of the three deliveries, so the text is still there for someone debugging.
  // The checks below look for just the first part of the id, which would also catch a shortened
  // copy.
  EXPECT_EQ(Host().log().Count(engine::LogLevel::Debug, "38400000-8cf0-11bd-b23e-10b96e40000d"), 3);
  for (engine::LogLevel level : {engine::LogLevel::Info, engine::LogLevel::Warning, engine::LogLevel::Error})
    EXPECT_EQ(Host().log().Count(level, "38400000"), 0);
  // The recent lines are what a state dump carries.
  for (const engine::LogLine& line : engine::Log::Recent()) EXPECT_EQ(line.text.find("38400000"), std::string::npos);
}

// Forty lines of more than 40 bytes each come to over 1600 bytes, twice what two files of 400 may
// hold. The log therefore has to roll over more than once and drop its oldest lines, while the
// ones it keeps still form an unbroken run up to the last.
TEST_F(KitTest, TheEventLogKeepsItsLastFileAndOneOlderUnderTheCap) {
  engine::Engine& e = Host().engine();
  clients::EventLog::SetCapBytes(400);
  for (int i = 0; i < 40; ++i) clients::EventLog::Append(e, "analytics", {{"kind", "event"}, {"name", "n"}, {"params", {{"i", i}}}});
  // The cap belongs to the class and not to this engine, so 400 would otherwise carry over to
  // tests that run later in the same process.
  clients::EventLog::SetCapBytes(0);
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(e.dataDir()))
    if (entry.path().filename().string().rfind("events", 0) == 0) files.push_back(entry.path().filename().string());
  // A directory iterator gives its entries in no set order. Sorted, "events.1.jsonl" comes first
  // because '1' is less than 'j'.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"events.1.jsonl", "events.jsonl"}));
  EXPECT_LE(fs::file_size(clients::EventLog::CurrentFile(e.dataDir())), 400u);
  EXPECT_LE(fs::file_size(clients::EventLog::OlderFile(e.dataDir())), 400u);
  // The two files hold the latest lines, in order and without a gap.
  std::vector<int> seen;
  for (const fs::path& file : clients::EventLog::Files(e.dataDir()))
    for (const auto& line : clients::EventLog::Read(file)) seen.push_back(line["params"]["i"]);
  // Stops here when nothing was read, since back() on an empty vector is undefined.
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 39);
  // Relies on Files giving the older file before the current one; the other way round, the numbers
  // would jump back where the files meet.
  for (size_t k = 1; k < seen.size(); ++k) EXPECT_EQ(seen[k], seen[k - 1] + 1);
}

TEST(KitUtilsTest, StreamingAssetUrlsStayInsideTheArchive) {
  const std::string data = "/data/app/studio.apk";
  EXPECT_EQ(Utils::GetStreamingAssetPathForWWW(data, "songs.json"), "jar:file:///data/app/studio.apk!/assets/songs.json");
  EXPECT_EQ(Utils::GetStreamingAssetPathForWWW(data, "stems/1.mp3"), "jar:file:///data/app/studio.apk!/assets/stems/1.mp3");
  // Starts after the good names, so the count of four belongs to the four refused ones.
  engine::LogCapture log;
  // An absolute path, a climb at the start, a climb that first goes down into stems and then up
  // past the root, and the same trick with backslashes. Each gives an empty text and one warning.
  for (const char* name : {"/etc/passwd", "../secret.json", "stems/../../x", "a\\..\\b"})
    EXPECT_EQ(Utils::GetStreamingAssetPathForWWW(data, name), "") << name;
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is not a name inside the asset folder"), 4);
}

}  // namespace
