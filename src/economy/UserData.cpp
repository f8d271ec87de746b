/*
 * Moves the player record between memory and PlayerPrefs, with one table, kMembers, driving
 * loading, strict import and JSON output alike. Load is forgiving: a missing or mistyped member
 * keeps its default, a number out of range is brought back, and text it cannot fully use is copied
 * to a spare key first. ReadStrict meets the same faults by refusing the whole record. Money stays
 * outside the table under its own key, so a full load is Load and then LoadBigInteger, and a full
 * save needs SaveBigInteger as well as Save.
 */
#include "economy/UserData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>
#include <vector>

#include "economy/IncomeRules.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

using engine::PlayerPrefs;
using Json = nlohmann::ordered_json;

namespace {

using Field = std::variant<bool UserData::*, int32_t UserData::*, float UserData::*, std::string UserData::*>;

// No number compares beyond infinity, so a side left at this default never triggers Clamp.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();
constexpr double kRoomMax = IncomeRules::kMaxUpgradeLevel;

// A number outside [lo, hi] is one the game never writes; it is brought to the nearest bound.
struct Member {
  // Also the key in stored JSON. Renaming one makes Load treat the value in existing records as
  // missing and makes ReadStrict refuse older files.
  const char* name;
  // Holds a pointer to a member of one of four types; std::visit recovers the type and so selects
  // the matching Read overload and Clamp instance.
  Field field;
  // Bounds count only for numbers. A row that gives one bound sets the lower and leaves the upper
  // open.
  double lo = -kNoLimit;
  double hi = kNoLimit;
};

// The JSON members in declaration order; money has its own key. A negative room level reads as
// a locked room, which 0 keeps.
const Member kMembers[] = {
    {"sound", &UserData::sound},
    {"vibrate", &UserData::vibrate},
    {"BGM", &UserData::BGM},
    {"tutorial", &UserData::tutorial},
    {"tutorialHiring", &UserData::tutorialHiring},
    {"tutorialSongLab", &UserData::tutorialSongLab},
    {"tutorialFirstSongLab", &UserData::tutorialFirstSongLab},
    {"tutorialStatistic", &UserData::tutorialStatistic},
    {"tutorialFirstStatistic", &UserData::tutorialFirstStatistic},
    {"experience", &UserData::experience, 0},
    {"savedExperience", &UserData::savedExperience, 0},
    {"level", &UserData::level, 1},
    {"graphic", &UserData::graphic, 0, 2},
    {"fansTotal", &UserData::fansTotal, 0},
    {"milestone", &UserData::milestone, 1, UserData::kMilestoneAfterLast},
    {"upgradeVocal", &UserData::upgradeVocal, 0, kRoomMax},
    {"upgradeGuitar", &UserData::upgradeGuitar, 0, kRoomMax},
    {"upgradePiano", &UserData::upgradePiano, 0, kRoomMax},
    {"upgradeBass", &UserData::upgradeBass, 0, kRoomMax},
    {"upgradeDrum", &UserData::upgradeDrum, 0, kRoomMax},
    {"upgradeStorage", &UserData::upgradeStorage, 0, kRoomMax},
    {"upgradeProduction", &UserData::upgradeProduction, 0, kRoomMax},
    {"upgradeMarketing", &UserData::upgradeMarketing, 0, kRoomMax},
    {"upgradeHRD", &UserData::upgradeHRD, 0, kRoomMax},
    {"upgradeManagement", &UserData::upgradeManagement, 0, kRoomMax},
    {"boostTime", &UserData::boostTime, 0},
    {"offlineTime", &UserData::offlineTime},
};

// Like each overload below, it leaves `out` alone on a mismatch, which is how a default survives
// in Fill.
bool Read(const Json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

bool Read(const Json& j, int32_t& out) {
  if (!j.is_number_integer()) return false;
  // Large unsigned values are compared as unsigned, because reading 18446744073709551615 as
  // int64_t would turn it into -1 and let it pass. 2147483648 is refused here, being one above the
  // int32_t maximum.
  if (j.is_number_unsigned()) {
    if (j.get<uint64_t>() > uint64_t{std::numeric_limits<int32_t>::max()}) return false;
  } else {
    auto v = j.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
  }
  out = j.get<int32_t>();
  return true;
}

// Another writer may store a whole float as an integer ("fansTotal": 0).
bool Read(const Json& j, float& out) {
  if (!j.is_number()) return false;
  double d = j.get<double>();
  // Tested before the cast, which is undefined for a value float cannot hold. Written as "not
  // inside" so that NaN fails too.
  if (!(d >= -std::numeric_limits<float>::max() && d <= std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}

bool Read(const Json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}

// Brings a number into [lo, hi] and tells whether it had to. A graphic value of 3 with bounds 0
// and 2 becomes 2 and gives true; text and bool are left alone.
template <class V>
bool Clamp(V& value, double lo, double hi) {
  // bool counts as arithmetic in C++, so it has to be excluded by name.
  if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
    const double v = static_cast<double>(value);
    if (v < lo) value = static_cast<V>(lo);
    else if (v > hi) value = static_cast<V>(hi);
    // Compares the original `v`, since `value` may already lie within the bounds.
    return v < lo || v > hi;
  } else {
    return false;
  }
}

// Two lists because Load treats them differently: a wrong type keeps the old text aside and logs
// an error, a clamped number only logs a warning.
struct FillResult {
  std::vector<std::string> wrongType;
  std::vector<std::string> outOfRange;
};

// Fills `record` from the members of `object` that have the right type, bringing numbers into
// the range the game itself produces.
FillResult Fill(UserData& record, const Json& object) {
  FillResult result;
  // Walks the table and not the JSON, so members the table lacks are passed over silently;
  // ReadStrict refuses them.
  for (const Member& m : kMembers) {
    auto it = object.find(m.name);
    if (it == object.end()) continue;  // an older record: the default stands
    std::visit(
        [&](auto field) {
          if (!Read(*it, record.*field)) result.wrongType.push_back(m.name);
          else if (Clamp(record.*field, m.lo, m.hi)) result.outOfRange.push_back(m.name);
        },
        m.field);
  }
  return result;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace

// Stores text under the first free key of a series, "_data.unreadable", then "_data.unreadable.2",
// ".3" and on, and returns the key used. Earlier copies with other contents are never overwritten.
std::string UserData::KeepAside(const std::string& key, const std::string& text) {
  const std::string base = key + ".unreadable";
  std::string aside = base;
  for (int n = 2; PlayerPrefs::HasKey(aside); ++n) {
    // The fallback differs from `text`, so a fallback answer cannot pass for a match. Finding the
    // same text again reuses its key, so repeated starts with one bad record do not pile up
    // copies.
    if (PlayerPrefs::GetString(aside, text + "x") == text) return aside;  // already kept
    aside = base + "." + std::to_string(n);
  }
  PlayerPrefs::SetString(aside, text);
  return aside;
}

namespace {

// to_chars gives the shortest text that reads back as the same float, where std::to_string would
// fix six decimals: 0.1 stays "0.1". 32 bytes are ample for a float in this form.
std::string NumberText(float f) {
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, f).ptr;
  return std::string(buffer, end);
}

// The text stored under `key`, or nothing when the key is missing. A value of another type
// is as unreadable as bad text: it is kept aside as text, with one error line.
std::optional<std::string> StoredText(const char* key) {
  // The type is asked first, so a missing key, which is normal for a new player, is told from a
  // value of the wrong kind, which is logged.
  const engine::PrefsType type = PlayerPrefs::TypeOf(key);
  if (type == engine::PrefsType::None) return std::nullopt;
  if (type == engine::PrefsType::String) return PlayerPrefs::GetString(key);
  const bool whole = type == engine::PrefsType::Int;
  const std::string value = whole ? std::to_string(PlayerPrefs::GetInt(key)) : NumberText(PlayerPrefs::GetFloat(key));
  const std::string aside = UserData::KeepAside(key, value);
  engine::Log::Error(std::string("UserData: the saved \"") + key + "\" is " + (whole ? "a whole" : "a decimal") +
                     " number, not text; it is not used (the value is kept under \"" + aside + "\")");
  return std::nullopt;
}

}  // namespace

UserData UserData::Load() {
  UserData record;
  // A missing key, an empty text and a value StoredText refused all lead to a new record here,
  // with no further message.
  const std::string text = StoredText(kDataKey).value_or("");
  if (text.empty()) return record;

  // Does not throw; a parse failure gives a discarded value, which is not an object and takes the
  // same branch as valid JSON of another kind.
  Json object = Json::parse(text, nullptr, false);
  if (!object.is_object()) {
    const std::string aside = KeepAside(kDataKey, text);
    engine::Log::Error(std::string("UserData: the saved record is not a JSON object; starting from a new record (the saved text is kept under \"") +
                       aside + "\")");
    return record;
  }
  const FillResult filled = Fill(record, object);
  if (!filled.wrongType.empty()) {
    // The next Save overwrites the stored text, so without this copy the mistyped values would be
    // lost for good.
    const std::string aside = KeepAside(kDataKey, text);
    engine::Log::Error("UserData: member(s) " + Joined(filled.wrongType) +
                       " of the saved record have the wrong type and keep their defaults (the saved text is kept under \"" +
                       aside + "\")");
  }
  if (!filled.outOfRange.empty())
    engine::Log::Warning("UserData: member(s) " + Joined(filled.outOfRange) +
                         " of the saved record were out of range and were brought to the nearest value the game uses");
  return record;
}

void UserData::LoadBigInteger() {
  // Taken before TryParse is handed `money`, so the message names the amount held on entry.
  const std::string current = money.ToString();
  const std::optional<std::string> text = StoredText(kMoneyKey);
  // With no usable text, `money` stays as it was.
  if (!text) return;
  // Printing and the short form grow faster than the length of the number; no real amount
  // comes near this bound.
  const std::size_t digits = text->size() - (text->starts_with('-') ? 1 : 0);
  // The length test comes first so that overlong text is never parsed. A minus sign is not
  // counted, and negative amounts are accepted here, while a save file's money must be zero or
  // more.
  if (digits <= kMaxMoneyDigits && BigInteger::TryParse(*text, money)) return;
  const std::string aside = KeepAside(kMoneyKey, *text);
  const std::string why = digits > kMaxMoneyDigits ? "has more than " + std::to_string(kMaxMoneyDigits) + " digits"
                                                   : "is not a whole number";
  engine::Log::Error("UserData: the saved money " + why + "; keeping " + current +
                     " (the saved text is kept under \"" + aside + "\")");
}

Json UserData::ToJsonObject() const {
  Json object = Json::object();
  // The ordered JSON type keeps the table's order. Money is not in the table, so it is left out
  // and callers store it separately.
  for (const Member& m : kMembers) std::visit([&](auto field) { object[m.name] = this->*field; }, m.field);
  return object;
}

std::string UserData::ToJson() const {
  // Replace rather than throw on text that is not UTF-8: a save must never take the game down.
  return ToJsonObject().dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

std::string RangeText(double lo, double hi) {
  auto number = [](double v) { return std::to_string(static_cast<int64_t>(v)); };
  // Converting infinity to an integer is undefined, so an open upper end is worded differently.
  // Every row with a bound has a finite lower one, which makes `lo` fit to print.
  if (hi == kNoLimit) return "it runs from " + number(lo);
  return "it runs from " + number(lo) + " to " + number(hi);
}

// A value as a message quotes it: short, and never throwing on text that is not UTF-8.
std::string Shown(const Json& value) {
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  constexpr size_t kLongest = 40;
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

// Ends the "is ..., not ..." sentence in ReadStrict with words for the expected type.
template <class V>
const char* TypeName() {
  if constexpr (std::is_same_v<V, bool>) return "true or false";
  else if constexpr (std::is_same_v<V, int32_t>) return "a whole number";
  else if constexpr (std::is_same_v<V, float>) return "a number";
  else return "text";
}

}  // namespace

bool UserData::ReadStrict(const Json& object, UserData& out, std::string& why) {
  if (!object.is_object()) {
    why = "the record is not a JSON object";
    return false;
  }
  // Filled apart from `out`, so a refusal at any point leaves the caller's record unchanged.
  UserData record;
  for (const Member& m : kMembers) {
    auto it = object.find(m.name);
    // Fill lets a missing member keep its default; here it is a fault, so an incomplete record is
    // not filled up silently.
    if (it == object.end()) {
      why = std::string("the record has no member \"") + m.name + "\"";
      return false;
    }
    const bool ok = std::visit(
        [&](auto field) {
          using V = std::remove_reference_t<decltype(record.*field)>;
          if (!Read(*it, record.*field)) {
            why = std::string("member \"") + m.name + "\" is " + Shown(*it) + ", not " + TypeName<V>();
            return false;
          }
          // Clamp works on a copy because only its answer matters: any correction means refusal. A
          // level of 0 fails with "it runs from 1".
          V probe = record.*field;
          if (Clamp(probe, m.lo, m.hi)) {
            why = std::string("member \"") + m.name + "\" is " + Shown(*it) + "; " + RangeText(m.lo, m.hi);
            return false;
          }
          return true;
        },
        m.field);
    if (!ok) return false;
  }
  // The first loop proves that each table member is present; this one proves that there is nothing
  // else.
  for (auto it = object.begin(); it != object.end(); ++it) {
    const bool known = std::any_of(std::begin(kMembers), std::end(kMembers),
                                   [&](const Member& m) { return it.key() == m.name; });
    if (!known) {
      why = "the record has an unknown member " + Shown(Json(it.key()));
      return false;
    }
  }
  // The local record holds only default money, so the caller's amount is carried over before the
  // move would overwrite it.
  record.money = out.money;
  out = std::move(record);
  return true;
}

// Leaves money out. SaveBigInteger sets its key without calling PlayerPrefs::Save, so call it
// before this to have both covered by one save.
void UserData::Save() {
  PlayerPrefs::SetString(kDataKey, ToJson());
  PlayerPrefs::Save();
}

void UserData::SaveBigInteger() { PlayerPrefs::SetString(kMoneyKey, money.ToString()); }
