#pragma once
// The one persistent record of a player. It lives in the preferences store as two keys: "_data"
// (every field but money, as a JSON object in declaration order) and "Money" (decimal text).
// Only the game manager loads and saves it.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "economy/BigInteger.h"

class UserData {
 public:
  bool sound = true;
  bool vibrate = true;
  bool BGM = true;
  bool tutorial = true;
  bool tutorialHiring = true;
  bool tutorialSongLab = true;
  bool tutorialFirstSongLab = true;
  bool tutorialStatistic = true;
  bool tutorialFirstStatistic = true;
  BigInteger money = 100;
  int32_t experience = 0;
  float savedExperience = 0;
  int32_t level = 1;
  int32_t graphic = 1;
  float fansTotal = 0;
  int32_t milestone = 1;
  int32_t upgradeVocal = 0;
  int32_t upgradeGuitar = 0;
  int32_t upgradePiano = 0;
  int32_t upgradeBass = 0;
  int32_t upgradeDrum = 0;
  int32_t upgradeStorage = 0;
  int32_t upgradeProduction = 0;
  int32_t upgradeMarketing = 0;
  int32_t upgradeHRD = 0;
  int32_t upgradeManagement = 0;
  int32_t boostTime = 0;
  std::string offlineTime;

  static constexpr const char* kDataKey = "_data";
  static constexpr const char* kMoneyKey = "Money";
  // Six statistics milestones; the seventh value means every one was claimed.
  static constexpr int32_t kMilestoneAfterLast = 7;
  static constexpr std::size_t kMaxMoneyDigits = 10000;

  UserData() = default;

  // The record under "_data"; members it lacks keep their defaults and money is 100. Text that
  // cannot be read (or a value that is not text) is kept aside under "_data.unreadable" (see
  // KeepAside) and logged once; numbers the game never produces are brought into range, with
  // one warning naming them.
  static UserData Load();
  // Money from "Money", or the current money when the key is missing or unreadable (not text,
  // not a whole number, or longer than kMaxMoneyDigits).
  void LoadBigInteger();
  // Writes "_data" and flushes the store.
  void Save();
  // Writes "Money" without a flush: it reaches disk with the next flush.
  void SaveBigInteger();

  // The JSON text stored under "_data", and the object it is the text of.
  std::string ToJson() const;
  nlohmann::ordered_json ToJsonObject() const;
  // For a record from outside (an imported save), where nothing may be guessed: every member
  // present, of its type, within the range the game uses, and no other member. False with the
  // first fault in `why` ("member \"level\" is 0; it runs from 1"), `out` then untouched.
  // Money is not among the members.
  static bool ReadStrict(const nlohmann::ordered_json& object, UserData& out, std::string& why);

  // Stores `text` under "<key>.unreadable" (or "<key>.unreadable.2", ...) unless an earlier
  // copy already holds it: a damaged save is never thrown away or overwritten. Returns the key.
  static std::string KeepAside(const std::string& key, const std::string& text);
};
