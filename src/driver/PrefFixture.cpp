/*
 * Applies a list of key, type and value fixtures to the preferences in a data folder. Write loads
 * the player record once, changes it in memory, and puts it back as one text after the loop, while
 * money and raw entries go straight to the store. Flush at the end saves both together.
 */
#include "driver/PrefFixture.h"

#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "economy/UserData.h"
#include "engine/core/Preferences.h"

namespace driver {

namespace {

using Json = nlohmann::ordered_json;

// The stored record, or a new player's when there is none yet; nothing when the stored text
// cannot be read, which a fixture must not overwrite.
std::optional<Json> StoredRecord(const engine::Preferences& store) {
  if (!store.HasKey(UserData::kDataKey)) return Json::parse(UserData().ToJson());
  // Parsing with exceptions off yields a discarded value for malformed text, which is not an
  // object and so ends as nothing.
  Json record = Json::parse(store.GetString(UserData::kDataKey, ""), nullptr, false);
  if (record.is_object()) return record;
  return std::nullopt;
}

// Gives the field a JSON value of the named type; an unnamed type stays text. Number text that
// std::stoi or std::stof cannot convert throws.
Json Typed(const std::string& type, const std::string& value) {
  if (type == "int") return std::stoi(value);
  if (type == "float") return std::stof(value);
  if (type == "bool") return value == "true";
  return value;
}

void WriteRaw(engine::Preferences& store, const std::string& key, const std::string& type, const std::string& value) {
  if (type == "int") store.SetInt(key, std::stoi(value));
  else if (type == "float") store.SetFloat(key, std::stof(value));
  else if (type == "bool") store.SetInt(key, value == "true" ? 1 : 0);
  else store.SetString(key, value);
}

}  // namespace

std::string PrefFixture::Write(const std::filesystem::path& dataDir, const std::vector<ScenarioStep>& fixtures) {
  if (fixtures.empty()) return {};
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  engine::Preferences store(dataDir / engine::Preferences::kFileName);
  // A default record serves as the list of known field names, which decides whether a key belongs
  // in the record or is a raw entry.
  const Json fields = Json::parse(UserData().ToJson());
  std::optional<Json> stored = StoredRecord(store);
  // Returns before any fixture is set on the store.
  if (!stored) return "the saved record in " + store.file().string() + " cannot be read; the fixtures would overwrite it";
  Json record = std::move(*stored);
  bool recordChanged = false;
  for (const ScenarioStep& fixture : fixtures) {
    const std::string& key = fixture.args[0];
    const std::string& type = fixture.args[1];
    const std::string& value = fixture.args[2];
    if (key == "money") {
      store.SetString(UserData::kMoneyKey, value);
    } else if (fields.contains(key)) {
      // A key given twice keeps its last value.
      record[key] = Typed(type, value);
      recordChanged = true;
    } else {
      WriteRaw(store, key, type, value);
    }
  }
  // Skipped when no record field was touched, so raw fixtures alone do not create a record. The
  // replace handler substitutes invalid UTF-8 where dump would otherwise throw.
  if (recordChanged) store.SetString(UserData::kDataKey, record.dump(-1, ' ', false, Json::error_handler_t::replace));
  if (!store.Flush()) return "the fixtures could not be written to " + store.file().string();
  return {};
}

}  // namespace driver
