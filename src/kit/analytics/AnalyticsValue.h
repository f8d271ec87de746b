#pragma once
// Parameter values of analytics events: text, 32-bit or 64-bit integers, floating point, a
// text array, or absent (the monostate) — a context's text field that is still empty goes out
// absent and the sinks drop it. Parameters keep the order they were added in.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using AnalyticsValue = std::variant<std::monostate, std::string, int32_t, int64_t, double, std::vector<std::string>>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

inline bool IsAbsent(const AnalyticsValue& value) { return std::holds_alternative<std::monostate>(value); }
// Empty text is absent.
AnalyticsValue TextOrAbsent(const std::string& text);
// Decimal for integers, shortest round-trip for floating point, arrays joined with ",", and
// absent as empty text.
std::string AnalyticsText(const AnalyticsValue& value);
