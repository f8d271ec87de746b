// The song engagement events carry exactly their catalogue's parameters, by name, from the
// context: analytics dashboards are keyed on these names, so a renamed one is a lost one.
#include "support/KitFixture.h"
#include "kit/analytics/EngagementContext.h"
#include "kit/analytics/IEngagementAnalytics.h"

namespace {

// One row of the catalogue: the interface method to call, the event name it must produce, and the
// parameters it adds to the four song keys that all rows share.
struct EngagementEvent {
  void (IEngagementAnalytics::*send)();
  const char* name;
  std::vector<const char*> keysAfterSong;
};

TEST_F(KitTest, EngagementEventsCarryTheirCataloguedParametersByName) {
  // The order of keys within a row does not matter, since the comparison is between JSON objects
  // and goes by name; song_impression lists unlock before item_source with no effect.
  const EngagementEvent events[] = {
      {&IEngagementAnalytics::LogEventSongStart, "song_start", {"item_source", "unlock", "content_id", "play_type"}},
      {&IEngagementAnalytics::LogEventSongEnd, "song_end", {"unlock", "content_id", "play_type"}},
      {&IEngagementAnalytics::LogEventSongResult, "song_result",
       {"unlock", "progress", "score", "playtime", "note_midi", "playtime_midi", "currency", "type_currency", "content_id",
        "play_type"}},
      {&IEngagementAnalytics::LogEventSongFailed, "song_fail",
       {"unlock", "progress", "score", "playtime", "note_midi", "playtime_midi", "currency", "type_currency", "challenge",
        "obstacle", "ableToContinue", "content_id", "play_type"}},
      {&IEngagementAnalytics::LogEventSongRevive, "song_revive", {"unlock"}},
      {&IEngagementAnalytics::LogEventSongSuggestShow, "song_suggest_show", {"item_source", "unlock"}},
      {&IEngagementAnalytics::LogEventSongSuggestClick, "song_suggest_click", {"item_source", "unlock"}},
      {&IEngagementAnalytics::LogEventSongPreview, "song_preview", {"item_source", "unlock"}},
      {&IEngagementAnalytics::LogEventSongPreviewClick, "song_preview_click", {"item_source", "unlock"}},
      {&IEngagementAnalytics::LogEventSongImpression, "song_impression", {"unlock", "item_source"}},
      {&IEngagementAnalytics::LogEventSongClick, "song_click", {"item_source", "unlock"}},
      {&IEngagementAnalytics::LogEventSongAp, "song_ap", {"item_source", "unlock", "response_time"}},
      {&IEngagementAnalytics::LogEventContinueImpression, "continue_impression", {"item_source", "unlock"}},
      {&IEngagementAnalytics::LogEventUnlockSong, "song_unlock", {"unlock", "item_source", "num_accumulate"}},
  };
  // Every field set to a value of its own, so each parameter shows which field it came from.
  const nlohmann::json values = {
      {"song_id", "12"},      {"song_name", "Night Drive"}, {"type_song", "pop"},     {"level", "3"},
      {"item_source", "shop"}, {"unlock", "ads"},           {"content_id", "c1,c2"},  {"play_type", "solo"},
      {"progress", "50"},     {"score", "900"},             {"playtime", "61"},       {"note_midi", "40"},
      {"playtime_midi", "30"}, {"currency", "15"},          {"type_currency", "coin"}, {"challenge", "speed"},
      {"obstacle", "wall"},   {"ableToContinue", "yes"},    {"num_accumulate", "4"},  {"response_time", "250"},
  };
  BootAndSettle();
  // The context is a shared service: the test fills it once, and the analytics service reads its
  // parameters from it at each send. A field left unset could be dropped from an event, so all
  // those the catalogue uses are set.
  auto* context = Bootstrap::GetService<EngagementContext>();
  context->SongId = "12";
  context->SongName = "Night Drive";
  // Field and parameter names differ in places: SongType is sent as type_song, and CurrencyType as
  // type_currency.
  context->SongType = "pop";
  context->Level = 3;
  context->ItemSource = "shop";
  context->Unlock = "ads";
  // The list is sent as one string joined by commas, "c1,c2".
  context->ContentIDs = {"c1", "c2"};
  context->PlayType = "solo";
  context->Progress = 50;
  context->Score = 900;
  // PlayTime and PlayTimeMidi get different numbers, 61 and 30, so swapping the two would show up
  // as a wrong value.
  context->PlayTime = 61;
  context->NoteMidi = 40;
  context->PlayTimeMidi = 30;
  context->Currency = 15;
  context->CurrencyType = "coin";
  context->Challenge = "speed";
  context->Obstacle = "wall";
  context->AbleToContinue = "yes";
  context->NumAccumulate = 4;
  context->ResponseTime = 250;

  auto* analytics = Bootstrap::GetService<IEngagementAnalytics>();
  for (const EngagementEvent& event : events) {
    (analytics->*event.send)();
    // Built anew for each event, because the equality below is exact: a parameter left over from
    // the previous row would fail just as a missing one does. For song_revive it holds five
    // entries, the four song keys and unlock.
    nlohmann::json expected = nlohmann::json::object();
    for (const char* key : {"song_id", "song_name", "type_song", "level"}) expected[key] = values[key];
    for (const char* key : event.keysAfterSong) expected[key] = values[key];
    // Taking the last record works because each event is checked before the next one is sent.
    const auto attribution = Events("attribution").back();
    EXPECT_EQ(attribution["name"], event.name);
    EXPECT_EQ(attribution["params"], expected) << event.name;
    // Added after the attribution check, since product analytics alone receives the reachability;
    // song_revive thus has six parameters there and five in attribution.
    expected["NetworkReachability"] = "ReachableViaLocalAreaNetwork";
    const auto product = Events("analytics").back();
    EXPECT_EQ(product["name"], event.name);
    EXPECT_EQ(product["params"], expected) << event.name;
  }
}

}  // namespace
