#include "economy/OfflineStamp.h"

#include <charconv>
#include <chrono>
#include <system_error>

#include "engine/core/Log.h"

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using engine::WallClock;

// 0001-01-01 to 1970-01-01 in ticks.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// The last tick of 9999-12-31, the end of the date range.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
constexpr int64_t kTickMask = (int64_t{1} << 62) - 1;
constexpr uint64_t kLocalKind = uint64_t{2} << 62;

}  // namespace

int64_t OfflineStamp::Encode(WallClock::TimePoint utc) {
  int64_t ticks = std::chrono::floor<Ticks>(utc.time_since_epoch()).count() + kUnixEpochTicks;
  if (ticks < 0) ticks = 0;
  if (ticks > kMaxTicks) ticks = kMaxTicks;
  return static_cast<int64_t>(static_cast<uint64_t>(ticks) | kLocalKind);
}

std::string OfflineStamp::Now(const WallClock& clock) { return std::to_string(Encode(clock.NowUtc())); }

std::optional<WallClock::TimePoint> OfflineStamp::Decode(std::string_view stamp) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), value);
  if (ec != std::errc() || end != stamp.data() + stamp.size()) return std::nullopt;
  // Kinds 10 and 11 are local times, 01 a UTC time: all three keep UTC ticks in bits 0-61.
  // Kind 00 carries no zone at all; this game never writes it.
  const auto kind = static_cast<uint64_t>(value) >> 62;
  const int64_t ticks = value & kTickMask;
  if (kind == 0 || ticks > kMaxTicks) return std::nullopt;
  // The clock's own range is narrower (about 1678..2262 with nanosecond points): a stamp
  // outside it is not one this game wrote.
  const Ticks sinceUnix(ticks - kUnixEpochTicks);
  using Duration = WallClock::TimePoint::duration;
  if (sinceUnix > std::chrono::floor<Ticks>(Duration::max()) || sinceUnix < std::chrono::ceil<Ticks>(Duration::min()))
    return std::nullopt;
  return WallClock::TimePoint(std::chrono::duration_cast<Duration>(sinceUnix));
}

std::optional<WallClock::TimePoint> OfflineStamp::DecodeLocal(std::string_view stamp, const WallClock& clock) {
  auto utc = Decode(stamp);
  if (!utc) return std::nullopt;
  return *utc + clock.UtcOffset(*utc);
}

std::optional<double> OfflineStamp::SecondsSince(const std::string& stamp, const WallClock& clock) {
  if (stamp.empty()) {
    engine::Log::Warning("OfflineStamp: the stamp is empty");
    return std::nullopt;
  }
  auto then = Decode(stamp);
  if (!then) {
    engine::Log::Warning("OfflineStamp: \"" + stamp.substr(0, 64) + "\" is not a time stamp");
    return std::nullopt;
  }
  // Both moments are taken as UTC: the local times of the two moments differ by the same span
  // only when the zone's offset did not change, and a move or a daylight-saving switch must
  // neither pay nor cost an hour of income.
  return std::chrono::duration<double>(clock.NowUtc() - *then).count();
}
