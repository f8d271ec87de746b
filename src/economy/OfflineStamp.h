#pragma once
// The last-seen stamp of the player record: the decimal text of a signed 64-bit date value.
// Bits 0-61 hold the moment as UTC in 100-nanosecond ticks since 0001-01-01 00:00:00; the two
// top bits are binary 10, marking the value as a local time (so the number is negative). Reading
// turns it back into the local time of the reader's zone, so the time elapsed is the same
// whatever zone the device moved to in between.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WallClock.h"

class OfflineStamp {
 public:
  // The stamp of the clock's current moment.
  static std::string Now(const engine::WallClock& clock);
  // Seconds from `stamp` to the clock's current moment (negative when the clock was set back);
  // nothing, with a warning, for an empty or unreadable stamp.
  static std::optional<double> SecondsSince(const std::string& stamp, const engine::WallClock& clock);

  static int64_t Encode(engine::WallClock::TimePoint utc);
  // The UTC moment of a stamp, or nothing when the text is not one.
  static std::optional<engine::WallClock::TimePoint> Decode(std::string_view stamp);
  // The stamp as a local date and time of the clock's zone (for display and logs).
  static std::optional<engine::WallClock::TimePoint> DecodeLocal(std::string_view stamp, const engine::WallClock& clock);
};
