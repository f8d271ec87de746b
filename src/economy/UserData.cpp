#include "economy/UserData.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

using engine::PlayerPrefs;
using Json = nlohmann::ordered_json;

namespace {

using Field = std::variant<bool UserData::*, int32_t UserData::*, float UserData::*, std::string UserData::*>;

struct Member {
  const char* name;
  Field field;
};

// The JSON members in declaration order; money has its own key.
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
    {"experience", &UserData::experience},
    {"savedExperience", &UserData::savedExperience},
    {"level", &UserData::level},
    {"graphic", &UserData::graphic},
    {"fansTotal", &UserData::fansTotal},
    {"milestone", &UserData::milestone},
    {"upgradeVocal", &UserData::upgradeVocal},
    {"upgradeGuitar", &UserData::upgradeGuitar},
    {"upgradePiano", &UserData::upgradePiano},
    {"upgradeBass", &UserData::upgradeBass},
    {"upgradeDrum", &UserData::upgradeDrum},
    {"upgradeStorage", &UserData::upgradeStorage},
    {"upgradeProduction", &UserData::upgradeProduction},
    {"upgradeMarketing", &UserData::upgradeMarketing},
    {"upgradeHRD", &UserData::upgradeHRD},
    {"upgradeManagement", &UserData::upgradeManagement},
    {"boostTime", &UserData::boostTime},
    {"offlineTime", &UserData::offlineTime},
};

bool Read(const Json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

bool Read(const Json& j, int32_t& out) {
  if (!j.is_number_integer()) return false;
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
  if (!(d >= -std::numeric_limits<float>::max() && d <= std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}

bool Read(const Json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}

// Fills `record` from the members of `object` that have the right type; returns the names of
// those that do not.
std::vector<std::string> Fill(UserData& record, const Json& object) {
  std::vector<std::string> wrong;
  for (const Member& m : kMembers) {
    auto it = object.find(m.name);
    if (it == object.end()) continue;  // an older record: the default stands
    bool ok = std::visit([&](auto field) { return Read(*it, record.*field); }, m.field);
    if (!ok) wrong.push_back(m.name);
  }
  return wrong;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace

std::string UserData::KeepAside(const std::string& key, const std::string& text) {
  const std::string base = key + ".unreadable";
  std::string aside = base;
  for (int n = 2; PlayerPrefs::HasKey(aside); ++n) {
    if (PlayerPrefs::GetString(aside, text + "x") == text) return aside;  // already kept
    aside = base + "." + std::to_string(n);
  }
  PlayerPrefs::SetString(aside, text);
  return aside;
}

UserData UserData::Load() {
  UserData record;
  const std::string text = PlayerPrefs::GetString(kDataKey, "");
  if (text.empty()) return record;

  Json object = Json::parse(text, nullptr, false);
  if (!object.is_object()) {
    const std::string aside = KeepAside(kDataKey, text);
    engine::Log::Error(std::string("UserData: the saved record is not a JSON object; starting from a new record (the saved text is kept under \"") +
                       aside + "\")");
    return record;
  }
  const std::vector<std::string> wrong = Fill(record, object);
  if (!wrong.empty()) {
    const std::string aside = KeepAside(kDataKey, text);
    engine::Log::Error("UserData: member(s) " + Joined(wrong) +
                       " of the saved record have the wrong type and keep their defaults (the saved text is kept under \"" +
                       aside + "\")");
  }
  return record;
}

void UserData::LoadBigInteger() {
  const std::string current = money.ToString();
  const std::string text = PlayerPrefs::GetString(kMoneyKey, current);
  if (BigInteger::TryParse(text, money)) return;
  const std::string aside = KeepAside(kMoneyKey, text);
  engine::Log::Error("UserData: the saved money is not a whole number; keeping " + current +
                     " (the saved text is kept under \"" + aside + "\")");
}

std::string UserData::ToJson() const {
  Json object = Json::object();
  for (const Member& m : kMembers) std::visit([&](auto field) { object[m.name] = this->*field; }, m.field);
  // Replace rather than throw on text that is not UTF-8: a save must never take the game down.
  return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void UserData::Save() {
  PlayerPrefs::SetString(kDataKey, ToJson());
  PlayerPrefs::Save();
}

void UserData::SaveBigInteger() { PlayerPrefs::SetString(kMoneyKey, money.ToString()); }
