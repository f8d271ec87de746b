/*
 * Turns the text into a start moment with one cursor, `pos`, that moves left to right. Each helper
 * consumes its own piece or returns false, and a false on a required piece ends the parse with no
 * result. Date, time, optional fraction and zone must come in that order and use up the whole
 * text.
 */
#include "driver/ClockStart.h"

#include <cctype>
#include <chrono>

namespace driver {
namespace {

// Reads exactly `width` digits at `pos`.
bool Digits(std::string_view text, std::size_t& pos, int width, int& out) {
  // Checked before reading, so the loop cannot index past the end.
  if (pos + static_cast<std::size_t>(width) > text.size()) return false;
  out = 0;
  for (int i = 0; i < width; ++i) {
    const char c = text[pos++];
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

bool Literal(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// The zone suffix as the offset east of UTC; an empty suffix is UTC.
bool Zone(std::string_view text, std::size_t& pos, std::chrono::minutes& offset) {
  offset = std::chrono::minutes{0};
  if (pos == text.size()) return true;
  // Nothing may follow the zone, so "Z" counts only as the last character.
  if (Literal(text, pos, 'Z')) return pos == text.size();
  const char sign = text[pos];
  if (sign != '+' && sign != '-') return false;
  ++pos;
  int hours = 0, minutes = 0;
  if (!Digits(text, pos, 2, hours) || !Literal(text, pos, ':') || !Digits(text, pos, 2, minutes)) return false;
  if (hours > 23 || minutes > 59 || pos != text.size()) return false;
  // "+02:00" gives 120 minutes, "-05:30" gives -330.
  offset = std::chrono::minutes{hours * 60 + minutes} * (sign == '+' ? 1 : -1);
  return true;
}

}  // namespace

std::optional<ClockStart> ClockStart::Parse(std::string_view text) {
  if (text == "saved") return ClockStart{Kind::Saved, {}};
  std::size_t pos = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!Digits(text, pos, 4, y) || !Literal(text, pos, '-') || !Digits(text, pos, 2, mo) || !Literal(text, pos, '-') ||
      !Digits(text, pos, 2, d) || !Literal(text, pos, 'T') || !Digits(text, pos, 2, h) || !Literal(text, pos, ':') ||
      !Digits(text, pos, 2, mi) || !Literal(text, pos, ':') || !Digits(text, pos, 2, s))
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                                         std::chrono::day{static_cast<unsigned>(d)}};
  // Digits limits only the length, so the calendar check is what refuses month 13 or 30 February.
  // A leap second written as 60 is refused too.
  if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  std::chrono::nanoseconds fraction{0};
  if (Literal(text, pos, '.')) {
    const std::size_t first = pos;
    // The first digit counts tenths of a second in nanoseconds: ".25" adds 200,000,000 and
    // 50,000,000. From the tenth digit on the scale is 0, so further digits are read but add
    // nothing.
    long long scale = 100'000'000;
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos, scale /= 10)
      fraction += std::chrono::nanoseconds{(text[pos] - '0') * scale};
    if (pos == first) return std::nullopt;
  }
  std::chrono::minutes offset;
  if (!Zone(text, pos, offset)) return std::nullopt;
  const auto local = std::chrono::sys_days{date} + std::chrono::hours{h} + std::chrono::minutes{mi} +
                     std::chrono::seconds{s} + fraction;
  // Local time is ahead of UTC by the offset, hence the subtraction: 12:00 at +02:00 is 10:00 UTC.
  return ClockStart{Kind::At, std::chrono::time_point_cast<engine::WallClock::TimePoint::duration>(local - offset)};
}

}  // namespace driver
