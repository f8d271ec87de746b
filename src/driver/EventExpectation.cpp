/*
 * Searches a list of JSON records for an event with a given name and parameters and words the
 * failure when the outcome is not the wanted one. Check runs Matches over the records in order;
 * the first match settles the answer either way. Only when a wanted event is absent does Seen go
 * through the list again to show what was there.
 */
#include "driver/EventExpectation.h"

#include <charconv>

namespace driver {

namespace {

using nlohmann::json;

// How many events a failure lists before it stops.
constexpr size_t kShownEvents = 6;

bool IsEvent(const json& record) { return record.is_object() && record.value("kind", "") == "event"; }

// A number is compared by value if the whole expected text parses as one, so "3.0" matches a
// stored 3. Other kinds compare by their JSON text, such as "true" or "null".
bool ValueMatches(const json& value, const std::string& expected) {
  if (value.is_string()) return value.get<std::string>() == expected;
  if (value.is_number()) {
    double number = 0;
    const auto [end, ec] = std::from_chars(expected.data(), expected.data() + expected.size(), number);
    if (ec == std::errc{} && end == expected.data() + expected.size()) return value.get<double>() == number;
  }
  return value.dump() == expected;
}

// Parameters the event has beyond those asked for are ignored; one that is asked for but absent
// fails the match.
bool Matches(const json& event, const std::string& name, const std::vector<std::string>& parameters) {
  if (!IsEvent(event) || event.value("name", "") != name) return false;
  const json params = event.value("params", json::object());
  for (const std::string& p : parameters) {
    // Splits at the first '=', so the value may itself contain one: "a=b=c" asks for key "a" with
    // value "b=c".
    const size_t equals = p.find('=');
    const auto it = params.find(p.substr(0, equals));
    if (it == params.end() || !ValueMatches(*it, p.substr(equals + 1))) return false;
  }
  return true;
}

std::string Wanted(const std::string& name, const std::vector<std::string>& parameters) {
  std::string out = "'" + name + "'";
  for (size_t i = 0; i < parameters.size(); ++i) out += (i == 0 ? " with " : ", ") + parameters[i];
  return out;
}

// The events of that name, else every event's name, as a failure lists them.
std::string Seen(const std::vector<json>& events, const std::string& name) {
  // Both lists are filled in one pass, as it is not known until the end whether an event of that
  // name exists.
  std::vector<std::string> same, names;
  for (const json& e : events) {
    if (!IsEvent(e)) continue;
    if (e.value("name", "") == name) same.push_back(EventExpectation::Describe(e));
    names.push_back(e.value("name", ""));
  }
  const std::vector<std::string>& list = same.empty() ? names : same;
  if (list.empty()) return "no events at all";
  std::string out = same.empty() ? "events " : "";
  for (size_t i = 0; i < list.size() && i < kShownEvents; ++i) out += (i == 0 ? "" : ", ") + list[i];
  // With 8 entries, six are listed, followed by " and 2 more".
  if (list.size() > kShownEvents) out += " and " + std::to_string(list.size() - kShownEvents) + " more";
  return out;
}

}  // namespace

std::string EventExpectation::Describe(const json& event) {
  std::string out = event.value("name", "");
  const json params = event.value("params", json::object());
  if (params.empty()) return out;
  out += " {";
  bool first = true;
  for (const auto& [key, value] : params.items()) {
    // Text is shown without JSON quotes, the same form a "KEY=VALUE" expectation is written in.
    out += (first ? "" : ", ") + key + ": " + (value.is_string() ? value.get<std::string>() : value.dump());
    first = false;
  }
  return out + "}";
}

std::string EventExpectation::Check(const std::vector<json>& events, const std::string& name,
                                    const std::vector<std::string>& parameters, bool wanted) {
  for (const json& e : events) {
    if (!Matches(e, name, parameters)) continue;
    if (wanted) return {};
    return "there is an event " + Wanted(name, parameters) + " since the launch: " + Describe(e);
  }
  if (!wanted) return {};
  return "no event " + Wanted(name, parameters) + " since the launch; seen: " + Seen(events, name);
}

}  // namespace driver
