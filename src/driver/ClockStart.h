#pragma once
// Where the wall clock of a scripted run starts. By default at the real time; relaunching a
// headless run that way reads as the clock set back, since the last run moved faster than real
// time, so QA and kill tests start at a given moment or where the data folder's stamp left off.
#include <optional>
#include <string_view>

#include "engine/core/WallClock.h"

namespace driver {

struct ClockStart {
  enum class Kind { Now, At, Saved };
  Kind kind = Kind::Now;
  engine::WallClock::TimePoint at{};

  // "saved", or an ISO 8601 moment "YYYY-MM-DDTHH:MM:SS[.fraction][Z|+HH:MM|-HH:MM]" (UTC when
  // no zone is given); nothing for any other text.
  static std::optional<ClockStart> Parse(std::string_view text);
};

}  // namespace driver
