#include "economy/OfflineStamp.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace {

using namespace std::chrono_literals;
using engine::ManualClock;
using TimePoint = engine::WallClock::TimePoint;

const TimePoint kMillennium{std::chrono::seconds{946'684'800}};  // 2000-01-01 00:00:00 UTC

TEST(OfflineStamp, IsUtcTicksMarkedAsLocal) {
  ManualClock clock(kMillennium);
  clock.SetUtcOffset(9h);  // the zone does not change what is stored
  // 630822816000000000 ticks since 0001-01-01, with the top bits 10.
  EXPECT_EQ(OfflineStamp::Now(clock), "-8592549220854775808");
  EXPECT_LT(OfflineStamp::Encode(clock.NowUtc()), 0);
  EXPECT_EQ(OfflineStamp::Decode("-8592549220854775808"), kMillennium);
  EXPECT_EQ(OfflineStamp::DecodeLocal("-8592549220854775808", clock), kMillennium + 9h);
  // A stamp of the UTC kind (top bits 01) reads the same moment.
  EXPECT_EQ(OfflineStamp::Decode(std::to_string(630822816000000000LL | (1LL << 62))), kMillennium);
}

TEST(OfflineStamp, ElapsedTimeIgnoresAChangeOfTimeZone) {
  struct Case {
    std::chrono::seconds before, after;
  };
  const Case cases[] = {{0s, 0s}, {2h, -5h}, {-10h, 14h}, {1h, 0s}, {5h + 30min, 5h + 45min}};
  for (const Case& c : cases) {
    ManualClock clock(kMillennium);
    clock.SetUtcOffset(c.before);
    const std::string stamp = OfflineStamp::Now(clock);
    clock.Advance(3600.25s);
    clock.SetUtcOffset(c.after);
    auto elapsed = OfflineStamp::SecondsSince(stamp, clock);
    ASSERT_TRUE(elapsed.has_value());
    EXPECT_DOUBLE_EQ(*elapsed, 3600.25) << c.before.count() << " -> " << c.after.count();
  }
}

TEST(OfflineStamp, ClockSetBackGivesNegativeTime) {
  ManualClock clock(kMillennium);
  const std::string stamp = OfflineStamp::Now(clock);
  clock.Advance(-90s);
  EXPECT_DOUBLE_EQ(OfflineStamp::SecondsSince(stamp, clock).value(), -90.0);
}

TEST(OfflineStamp, EmptyOrForeignTextIsNoStamp) {
  const char* cases[] = {
      "",
      "abc",
      "630822816000000000",    // no kind bits: not a stamp this game writes
      "-1",                    // ticks beyond the year 9999
      " -8592549220854775808",
      "-8592549220854775808 ",
      "-8592549220854775808x",
      "99999999999999999999",  // beyond 64 bits
      "-9223372036854775808",  // 0001-01-01: outside the clock's range
  };
  ManualClock clock(kMillennium);
  for (const char* text : cases) {
    engine::LogCapture log;
    EXPECT_FALSE(OfflineStamp::SecondsSince(text, clock).has_value()) << '"' << text << '"';
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << text;
  }
}

}  // namespace
