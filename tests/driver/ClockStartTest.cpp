/*
 * Parses the text that sets a session's starting clock and checks what a session does with the
 * result. A text is either an ISO moment, which is turned into UTC, or the word "saved", which
 * takes the moment from the data folder when the session is built. The second test follows that
 * path from a stamp written to the preferences file to the clock of a running session.
 */
#include "driver/ClockStart.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "driver/StudioSession.h"
#include "economy/OfflineStamp.h"
#include "engine/core/Engine.h"
#include "engine/core/Preferences.h"

namespace driver {
namespace {

using namespace std::chrono_literals;
using TimePoint = engine::WallClock::TimePoint;

TEST(ClockStart, ReadsIsoMomentsInAnyZoneAndSaved) {
  // The rows reach this one moment by different routes: 22:30 at +01:30 is 21:00 UTC, and so is
  // 15:00 at -06:00. A text without a zone is read as UTC.
  const TimePoint christmas{std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} + 21h};
  const std::pair<const char*, TimePoint> moments[] = {
      {"2026-12-24T21:00:00Z", christmas},
      {"2026-12-24T21:00:00", christmas},
      {"2026-12-24T22:30:00+01:30", christmas},
      {"2026-12-24T15:00:00-06:00", christmas},
      {"2026-12-24T21:00:00.250Z", christmas + 250ms},
      {"2024-02-29T00:00:00Z", TimePoint{std::chrono::sys_days{std::chrono::year{2024} / 2 / 29}}},
  };
  for (const auto& [text, expected] : moments) {
    SCOPED_TRACE(text);
    const auto start = ClockStart::Parse(text);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->kind, ClockStart::Kind::At);
    EXPECT_EQ(start->at, expected);
  }
  EXPECT_EQ(ClockStart::Parse("saved")->kind, ClockStart::Kind::Saved);
  // Nothing is repaired or guessed: a day or hour that does not exist, an offset without minutes,
  // a dot without digits, trailing text and a capital in "Saved" all make the parse fail.
  for (const char* bad : {"", "now", "2026-12-24", "2026-12-24 21:00:00Z", "2026-02-30T00:00:00Z",
                          "2026-12-24T24:00:00Z", "2026-12-24T21:00:00+1", "2026-12-24T21:00:00Zjunk",
                          "2026-12-24T21:00:00.Z", "Saved"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ClockStart::Parse(bad));
  }
}

// A relaunch with "saved" goes on from the stamp the last run left, however far it ran ahead
// of real time, so offline income sees no clock set back.
TEST(ClockStart, SavedGoesOnFromTheLastSeenStampOfTheDataFolder) {
  const auto folder = std::filesystem::temp_directory_path() / ("clock-start-" + std::to_string(::getpid()));
  // Process ids are reused, so a folder left by an earlier run may be in the way.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const TimePoint lastSeen{std::chrono::sys_days{std::chrono::year{2031} / 5 / 6} + 7h};
  {
    engine::Preferences prefs(folder / "prefs.json");
    // The stamp is a number held as quoted text inside a JSON string, and it is flushed before the
    // session opens the same folder.
    prefs.SetString("_data", R"({"offlineTime":")" + std::to_string(OfflineStamp::Encode(lastSeen)) + "\"}");
    ASSERT_TRUE(prefs.Flush());
  }
  StudioSessionOptions options;
  options.dataDir = folder;
  options.clockStart = *ClockStart::Parse("saved");
  {
    StudioSession session(options);
    EXPECT_LT(std::chrono::abs(session.engine().clock().NowUtc() - lastSeen), 1ms);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace driver
