#pragma once
// JSON of plain records by field name (nlohmann's to_json/from_json of the record), plus arrays
// wrapped as an object with the one member "notes". Bad JSON throws nlohmann's exceptions.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace JsonHelper {

template <class T>
T FromJsonToObject(const std::string& json) {
  return nlohmann::json::parse(json).get<T>();
}

template <class T>
std::vector<T> FromJsonToArray(const std::string& json) {
  return nlohmann::json::parse(json).at("notes").get<std::vector<T>>();
}

template <class T>
std::string ToJson(const T& object) {
  return nlohmann::json(object).dump();
}

template <class T>
std::string ToJson(const std::vector<T>& array) {
  return nlohmann::json{{"notes", array}}.dump();
}

}  // namespace JsonHelper
