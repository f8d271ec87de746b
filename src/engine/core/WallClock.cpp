/*
 * Derives the local zone's offset from UTC by comparing local and UTC calendar fields of the same
 * instant.
 */
#include "engine/core/WallClock.h"

#include <ctime>

namespace engine {

std::chrono::seconds SystemClock::UtcOffset(TimePoint when) const {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &t);
  std::tm utc{};
  gmtime_s(&utc, &t);
  utc.tm_isdst = local.tm_isdst;
  return std::chrono::seconds{static_cast<long long>(std::difftime(std::mktime(&local), std::mktime(&utc)))};
#else
  localtime_r(&t, &local);
  // Reads the local fields as UTC: 14:00 local at 12:00 UTC gives 7200.
  return std::chrono::seconds{static_cast<long long>(timegm(&local) - t)};
#endif
}

}  // namespace engine
