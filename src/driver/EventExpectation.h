#pragma once
// Whether an analytics event with at least the given parameters is among the events, and what
// was there instead when the answer is not the one expected.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace driver {

class EventExpectation {
 public:
  // `parameters` are "KEY=VALUE"; a value matches a text parameter as written and a number by
  // its value. "" when the expectation holds (`wanted`: there is such an event; else there is
  // none), otherwise what was seen.
  static std::string Check(const std::vector<nlohmann::json>& events, const std::string& name,
                           const std::vector<std::string>& parameters, bool wanted);
  // `NAME {key: value, ...}` as a failure shows an event.
  static std::string Describe(const nlohmann::json& event);
};

}  // namespace driver
