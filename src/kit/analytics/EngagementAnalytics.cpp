/*
 * Reports what happens to a song, from impression to result, with parameters read from the shared
 * EngagementContext. Each LogEvent method names its event and lists the keys it needs beyond the
 * four song keys; Send looks up every key through ValueOf and dispatches the result. Values are
 * read at the time of the call, so the context must be filled in first.
 */
#include "kit/analytics/EngagementAnalytics.h"

#include <string_view>

#include "kit/analytics/EngagementContext.h"
#include "kit/analytics/IAnalytics.h"
#include "kit/core/Bootstrap.h"

namespace {

// Maps a parameter key to its context field. Empty texts become absent, but fields returned
// directly skip that test, so a zero there is sent as a real value. Keys are compared exactly,
// including the capitals in "ableToContinue".
AnalyticsValue ValueOf(const EngagementContext& c, std::string_view key) {
  if (key == "song_id") return TextOrAbsent(c.SongId);
  if (key == "song_name") return TextOrAbsent(c.SongName);
  if (key == "type_song") return TextOrAbsent(c.SongType);
  if (key == "level") return c.Level;
  if (key == "item_source") return TextOrAbsent(c.ItemSource);
  if (key == "unlock") return TextOrAbsent(c.Unlock);
  // An empty list has to be turned into absent here: as a list value it would not count as absent
  // and would go out as empty text.
  if (key == "content_id") return c.ContentIDs.empty() ? AnalyticsValue{} : AnalyticsValue{c.ContentIDs};
  if (key == "play_type") return TextOrAbsent(c.PlayType);
  if (key == "progress") return c.Progress;
  if (key == "score") return c.Score;
  if (key == "playtime") return c.PlayTime;
  if (key == "note_midi") return c.NoteMidi;
  if (key == "playtime_midi") return c.PlayTimeMidi;
  if (key == "currency") return c.Currency;
  if (key == "type_currency") return TextOrAbsent(c.CurrencyType);
  if (key == "challenge") return TextOrAbsent(c.Challenge);
  if (key == "obstacle") return TextOrAbsent(c.Obstacle);
  if (key == "ableToContinue") return TextOrAbsent(c.AbleToContinue);
  if (key == "num_accumulate") return c.NumAccumulate;
  if (key == "response_time") return c.ResponseTime;
  // A key with no branch above gives an absent value and no error, so a new key needs its own
  // branch here before it can carry data.
  return std::monostate{};
}

}  // namespace

EngagementContext* EngagementAnalytics::Context() const { return Bootstrap::GetService<EngagementContext>(); }

// The four song keys come first, then the caller's keys in the order given. For song_revive that
// makes song_id, song_name, type_song, level and unlock.
void EngagementAnalytics::Send(const std::string& eventName, std::initializer_list<const char*> keysAfterSong) const {
  const EngagementContext empty;
  // Without a context in the container the event still goes out, with the values of a freshly made
  // one.
  const EngagementContext* context = Context();
  if (!context) context = &empty;
  AnalyticsParams params;
  for (const char* key : {"song_id", "song_name", "type_song", "level"}) params.push_back({key, ValueOf(*context, key)});
  for (const char* key : keysAfterSong) params.push_back({key, ValueOf(*context, key)});
  DispatchAnalytics(eventName, params);
}

void EngagementAnalytics::LogEventSongStart() { Send("song_start", {"item_source", "unlock", "content_id", "play_type"}); }
void EngagementAnalytics::LogEventSongEnd() { Send("song_end", {"unlock", "content_id", "play_type"}); }
// Ten keys after the song keys, so fourteen parameters in all, counting those that are absent.
void EngagementAnalytics::LogEventSongResult() {
  Send("song_result", {"unlock", "progress", "score", "playtime", "note_midi", "playtime_midi", "currency", "type_currency",
                       "content_id", "play_type"});
}
// The keys of song_result plus challenge, obstacle and ableToContinue, placed before content_id:
// seventeen parameters.
void EngagementAnalytics::LogEventSongFailed() {
  Send("song_fail", {"unlock", "progress", "score", "playtime", "note_midi", "playtime_midi", "currency", "type_currency",
                     "challenge", "obstacle", "ableToContinue", "content_id", "play_type"});
}
void EngagementAnalytics::LogEventSongRevive() { Send("song_revive", {"unlock"}); }
void EngagementAnalytics::LogEventSongSuggestShow() { Send("song_suggest_show", {"item_source", "unlock"}); }
void EngagementAnalytics::LogEventSongSuggestClick() { Send("song_suggest_click", {"item_source", "unlock"}); }
void EngagementAnalytics::LogEventSongPreview() { Send("song_preview", {"item_source", "unlock"}); }
void EngagementAnalytics::LogEventSongPreviewClick() { Send("song_preview_click", {"item_source", "unlock"}); }
void EngagementAnalytics::LogEventSongImpression() { Send("song_impression", {"unlock", "item_source"}); }
void EngagementAnalytics::LogEventSongClick() { Send("song_click", {"item_source", "unlock"}); }
// Of the events here, this one alone carries response_time.
void EngagementAnalytics::LogEventSongAp() { Send("song_ap", {"item_source", "unlock", "response_time"}); }
void EngagementAnalytics::LogEventContinueImpression() { Send("continue_impression", {"item_source", "unlock"}); }
// Of the events here, this one alone carries num_accumulate.
void EngagementAnalytics::LogEventUnlockSong() { Send("song_unlock", {"unlock", "item_source", "num_accumulate"}); }
