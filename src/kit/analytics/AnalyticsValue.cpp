/*
 * Converts between plain text and analytics values, and renders a value of any kind as text.
 */
#include "kit/analytics/AnalyticsValue.h"

#include <nlohmann/json.hpp>

AnalyticsValue TextOrAbsent(const std::string& text) {
  if (text.empty()) return std::monostate{};
  return text;
}

std::string AnalyticsText(const AnalyticsValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    // The JSON writer keeps a decimal point on whole numbers, so 2.0 becomes "2.0"; NaN and
    // infinity become "null".
    std::string operator()(double v) const { return nlohmann::json(v).dump(); }
    std::string operator()(const std::vector<std::string>& items) const {
      std::string out;
      // The comma goes before every item but the first: {"a", "b"} gives "a,b", and an empty list
      // gives empty text.
      for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
      return out;
    }
  };
  return std::visit(Visitor{}, value);
}
