#include "economy/TimeAway.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

std::string Unit(const std::string& pattern, int64_t value) {
  std::string text = pattern;
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(value));
  return text;
}

std::string Pair(const std::string& first, int64_t a, const std::string& second, int64_t b) {
  std::string text = Unit(first, a);
  if (b > 0) {
    text += ' ';
    text += Unit(second, b);
  }
  return text;
}

}  // namespace

std::string TimeAway::Span(double seconds, const Units& units) {
  // Whole minutes, cut rather than rounded: "away 2 h" must not be said of 1 h 59 min 40 s.
  // A stamp spans at most some thirty thousand years; the bound only keeps the cast defined.
  constexpr double kLongest = 1e15;
  const double bounded = std::isfinite(seconds) ? std::clamp(seconds, 0.0, kLongest) : 0.0;
  const int64_t minutes = static_cast<int64_t>(bounded / 60);
  const int64_t days = minutes / (24 * 60), hours = minutes / 60 % 24, mins = minutes % 60;
  if (days > 0) return Pair(units.days, days, units.hours, hours);
  if (hours > 0) return Pair(units.hours, hours, units.minutes, mins);
  return Unit(units.minutes, mins);
}

std::string TimeAway::Span(double seconds) { return Span(seconds, Units{}); }
