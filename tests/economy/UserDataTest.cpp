/*
 * Checks how a player's record survives being written to PlayerPrefs and read back: the members
 * travel as one JSON text under "_data", while money travels apart as decimal digits under
 * "Money". A test stores a text or saves an object, may call Reopen() to lose what was not
 * flushed, then calls Launch() and compares the result with defaults or with what was saved.
 * LogCapture counts what loading reports, so damage that is silently accepted or reported twice
 * fails too. Order matters when saving: SaveBigInteger only sets the key, and the Save after it
 * takes both to disk.
 */
#include "economy/UserData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/TempStore.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

class UserDataStore : public testing_support::TempStore {
 protected:
  // The start-up order of the game manager.
  static UserData Launch() {
    UserData d = UserData::Load();
    // Load leaves money at its default of 100 even if the record holds a money member, so this
    // second call must follow to bring in the stored amount.
    d.LoadBigInteger();
    return d;
  }
};

// Gives each field a value other than its default, so that one left out of saving or loading shows
// up as a difference. The numbers stay inside the limits that loading enforces, such as 2 for
// graphic and 30 for a room, or clamping would break the round trip.
UserData EveryFieldChanged() {
  UserData d;
  d.sound = d.vibrate = d.BGM = false;
  d.tutorial = d.tutorialHiring = d.tutorialSongLab = false;
  d.tutorialFirstSongLab = d.tutorialStatistic = d.tutorialFirstStatistic = false;
  // Negative and too long for 64 bits, so both the sign and the big-number path are exercised.
  d.money = BigInteger::Parse("-123456789012345678901234567890");
  d.experience = 41;
  // 0.1 has no exact binary form, so it comes back equal only if enough digits are written.
  d.savedExperience = 0.1f;
  d.level = 12;
  d.graphic = 2;
  d.fansTotal = 123456.789f;
  d.milestone = 4;
  // The rooms get 3, 6, 9 and so on up to 30, all different, so two members swapped in the JSON
  // would be noticed. The last one sits exactly on the upper limit.
  int32_t level = 1;
  for (int32_t* room : {&d.upgradeVocal, &d.upgradeGuitar, &d.upgradePiano, &d.upgradeBass, &d.upgradeDrum,
                        &d.upgradeStorage, &d.upgradeProduction, &d.upgradeMarketing, &d.upgradeHRD,
                        &d.upgradeManagement})
    *room = level++ * 3;
  d.boostTime = 1799;
  d.offlineTime = "-8592549220854775808";
  return d;
}

TEST_F(UserDataStore, FirstLaunchGivesDefaultsAndWritesNothing) {
  LogCapture log;
  UserData d = Launch();
  EXPECT_TRUE(d.sound && d.vibrate && d.BGM);
  EXPECT_TRUE(d.tutorial && d.tutorialHiring && d.tutorialSongLab && d.tutorialFirstSongLab && d.tutorialStatistic &&
              d.tutorialFirstStatistic);
  EXPECT_EQ(d.money, 100);
  EXPECT_EQ(d.experience, 0);
  EXPECT_EQ(d.savedExperience, 0);
  EXPECT_EQ(d.level, 1);
  EXPECT_EQ(d.graphic, 1);
  EXPECT_EQ(d.fansTotal, 0);
  EXPECT_EQ(d.milestone, 1);
  for (int32_t room : {d.upgradeVocal, d.upgradeGuitar, d.upgradePiano, d.upgradeBass, d.upgradeDrum, d.upgradeStorage,
                       d.upgradeProduction, d.upgradeMarketing, d.upgradeHRD, d.upgradeManagement})
    EXPECT_EQ(room, 0);
  EXPECT_EQ(d.boostTime, 0);
  EXPECT_EQ(d.offlineTime, "");
  // Loading must not store the defaults it hands out; a clean store shows that no key was set.
  EXPECT_FALSE(store().dirty());
  // Absent keys are the normal state of a new install and must not be reported as damage.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UserDataStore, JsonHasEveryMemberButMoneyInDeclarationOrder) {
  UserData().Save();
  // ordered_json keeps the members in the order of the text. The plain json type would sort them
  // by name and hide a change of order.
  auto j = nlohmann::ordered_json::parse(PlayerPrefs::GetString("_data"));
  std::vector<std::string> names;
  for (auto it = j.begin(); it != j.end(); ++it) names.push_back(it.key());
  const std::vector<std::string> expected = {
      "sound", "vibrate", "BGM", "tutorial", "tutorialHiring", "tutorialSongLab", "tutorialFirstSongLab",
      "tutorialStatistic", "tutorialFirstStatistic", "experience", "savedExperience", "level", "graphic",
      "fansTotal", "milestone", "upgradeVocal", "upgradeGuitar", "upgradePiano", "upgradeBass", "upgradeDrum",
      "upgradeStorage", "upgradeProduction", "upgradeMarketing", "upgradeHRD", "upgradeManagement", "boostTime",
      "offlineTime"};
  EXPECT_EQ(names, expected);
  EXPECT_TRUE(j["sound"].is_boolean());
  EXPECT_TRUE(j["level"].is_number_integer());
  EXPECT_TRUE(j["offlineTime"].is_string());
  EXPECT_FALSE(PlayerPrefs::HasKey("Money"));  // money is saved only by SaveBigInteger
}

TEST_F(UserDataStore, EveryFieldSurvivesSaveAndRelaunch) {
  UserData d = EveryFieldChanged();
  // Money goes first because Save is what flushes. The other way round, Reopen would drop the
  // amount.
  d.SaveBigInteger();
  d.Save();
  Reopen();
  UserData back = Launch();
  // ToJson leaves money out, so the amount needs its own comparison on the next line.
  EXPECT_EQ(back.ToJson(), d.ToJson());
  EXPECT_EQ(back.money, d.money);
  EXPECT_EQ(back.savedExperience, 0.1f);
  EXPECT_EQ(back.fansTotal, 123456.789f);
}

TEST_F(UserDataStore, MoneyComesOnlyFromTheMoneyKey) {
  // A stray money member in the record is ignored either way.
  PlayerPrefs::SetString("_data", R"({"level":3,"money":999})");
  EXPECT_EQ(Launch().money, 100);  // never changed since install
  // The record stays as it was and just this key is added, so the change from 100 to 777 can come
  // from nowhere else.
  PlayerPrefs::SetString("Money", "777");
  UserData d = Launch();
  EXPECT_EQ(d.money, 777);
  EXPECT_EQ(d.level, 3);
}

// The amount lies far above the 64-bit limit of about 9.2e18. It must be stored as plain digits,
// since a form with an exponent such as "1e5" is refused on loading.
TEST_F(UserDataStore, MoneyBeyondSixtyFourBitsSurvives) {
  UserData d;
  d.money = BigInteger::Parse("1000000000000000000000000000000");
  d.SaveBigInteger();
  d.Save();
  Reopen();
  EXPECT_EQ(Launch().money.ToString(), "1000000000000000000000000000000");
  EXPECT_EQ(PlayerPrefs::GetString("Money"), "1000000000000000000000000000000");
}

TEST_F(UserDataStore, MissingMembersKeepTheirDefaults) {
  LogCapture log;
  PlayerPrefs::SetString("_data", R"({"level":7,"upgradeDrum":3,"fansTotal":12})");
  UserData d = Launch();
  EXPECT_EQ(d.level, 7);
  EXPECT_EQ(d.upgradeDrum, 3);
  EXPECT_EQ(d.fansTotal, 12.0f);  // a whole number where a float is kept reads fine
  EXPECT_TRUE(d.tutorial);
  EXPECT_EQ(d.graphic, 1);
  EXPECT_EQ(d.milestone, 1);
  EXPECT_EQ(d.offlineTime, "");
  // A record that lacks members is not damaged, so defaults fill the gaps without a log line.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UserDataStore, ASettingIsOnDiskRightAfterSave) {
  UserData d = Launch();
  d.sound = false;
  d.graphic = 0;
  d.Save();
  Reopen();  // as if the process died right after
  UserData back = Launch();
  EXPECT_FALSE(back.sound);
  EXPECT_EQ(back.graphic, 0);
}

TEST_F(UserDataStore, MoneyAloneIsNotFlushed) {
  UserData d = Launch();
  d.money = 250;
  d.SaveBigInteger();
  d.Save();
  // 250 was flushed by the Save above, but 5000 is only set in memory. Reopen throws it away and
  // the next launch finds 250 again.
  d.money = 5000;
  d.SaveBigInteger();
  Reopen();  // died before the next flush
  EXPECT_EQ(Launch().money, 250);
}

// One damaged record, with the member that the error line has to name.
struct BadData {
  const char* text;
  const char* wrongMember;  // nullptr: the whole text is unreadable
};

TEST_F(UserDataStore, UnreadableRecordIsKeptAsideAndReadAsFarAsPossible) {
  // The first five texts give no usable object at all. The others are valid JSON with a single bad
  // member: a wrong type, a fraction where an integer belongs, or a number that does not fit, such
  // as 99999999999 for 32 bits or 1e300 for a float.
  const BadData cases[] = {
      {"{\"level\":3,", nullptr},
      {"not json at all", nullptr},
      {"[1,2,3]", nullptr},
      {"\"a string\"", nullptr},
      {"\xff\xfe{}", nullptr},
      {R"({"level":"seven","BGM":false,"graphic":2})", "level"},
      {R"({"level":3.5,"BGM":false,"graphic":2})", "level"},
      {R"({"level":99999999999,"BGM":false,"graphic":2})", "level"},
      {R"({"sound":1,"BGM":false,"graphic":2})", "sound"},
      {R"({"offlineTime":5,"BGM":false,"graphic":2})", "offlineTime"},
      {R"({"fansTotal":null,"BGM":false,"graphic":2})", "fansTotal"},
      {R"({"fansTotal":1e300,"BGM":false,"graphic":2})", "fansTotal"},
  };
  for (const BadData& c : cases) {
    SCOPED_TRACE(c.text);
    // Copies kept by the previous case must go, or this one would be put under
    // "_data.unreadable.2" and the last check would read the older text.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("_data", c.text);
    LogCapture log;
    UserData d = Launch();
    const UserData fresh;
    // These hold for both kinds of damage: a bad member falls back to its default, and the cases
    // that spoil another member do not mention this one.
    EXPECT_EQ(d.level, fresh.level);
    EXPECT_EQ(d.offlineTime, fresh.offlineTime);
    EXPECT_EQ(d.fansTotal, fresh.fansTotal);
    EXPECT_TRUE(d.sound);
    if (c.wrongMember) {  // the members of the right type still load
      EXPECT_FALSE(d.BGM);
      EXPECT_EQ(d.graphic, 2);
    } else {
      EXPECT_EQ(d.ToJson(), fresh.ToJson());
    }
    // One damaged record gives one line, which carries both the name of the copy and the bad
    // member.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "_data.unreadable"), 1);
    if (c.wrongMember) {
      EXPECT_EQ(log.Count(LogLevel::Error, c.wrongMember), 1);
    }
    // The copy must match byte for byte, even where the text is not valid UTF-8.
    EXPECT_EQ(PlayerPrefs::GetString("_data.unreadable"), c.text);
  }
}

TEST_F(UserDataStore, UnreadableMoneyKeepsTheCurrentAmount) {
  // Only digits with an optional leading minus count as an amount. Spaces, a plus sign, fractions,
  // exponents and hex are refused whole, so "12abc" does not load as 12.
  const char* cases[] = {"12abc", "", "1e5", " 5", "+5", "5.0", "0x10", "∞"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("Money", text);
    LogCapture log;
    EXPECT_EQ(Launch().money, 100);
    EXPECT_EQ(log.Count(LogLevel::Error, "Money.unreadable"), 1);
    // The "?" fallback makes a copy that was never stored fail the comparison.
    EXPECT_EQ(PlayerPrefs::GetString("Money.unreadable", "?"), text);
  }
}

// A number stored where text belongs is no more readable than bad text: it is kept, reported
// and not used, rather than silently read as the default and overwritten by the next save.
TEST_F(UserDataStore, AValueOfTheWrongTypeIsKeptAsideAndReported) {
  struct Case {
    const char* key;
    // A plain function pointer is enough because the lambdas below capture nothing. Each one
    // stores a number under a key that should hold text.
    void (*store)();
    const char* kept;
  };
  const Case cases[] = {
      {"Money", [] { PlayerPrefs::SetInt("Money", 12345); }, "12345"},
      {"Money", [] { PlayerPrefs::SetFloat("Money", 2.5f); }, "2.5"},
      {"_data", [] { PlayerPrefs::SetFloat("_data", 1.5f); }, "1.5"},
      {"_data", [] { PlayerPrefs::SetInt("_data", 7); }, "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.kept);
    PlayerPrefs::DeleteAll();
    c.store();
    LogCapture log;
    const UserData d = Launch();
    EXPECT_EQ(d.ToJson(), UserData().ToJson());
    EXPECT_EQ(d.money, 100);
    // The other key is absent in each case and stays silent, so the one line belongs to the key
    // under test.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, std::string("\"") + c.key + "\" is a"), 1);
    EXPECT_EQ(PlayerPrefs::GetString(std::string(c.key) + ".unreadable", "?"), c.kept);
  }
}

TEST_F(UserDataStore, NumbersTheGameNeverWritesAreBroughtIntoRangeWithOneWarning) {
  // The adjacent literals join into one JSON text. upgradePiano at 30 and upgradeBass at 0 sit on
  // the limits, so they must stay as they are and be missing from the warning.
  PlayerPrefs::SetString("_data", R"({"experience":-3,"savedExperience":-0.5,"level":-200,"graphic":9,)"
                                  R"("fansTotal":-1.5,"milestone":2147483647,"upgradeVocal":2147483647,)"
                                  R"("upgradeGuitar":-5,"upgradePiano":30,"upgradeBass":0,"boostTime":-2147483648,)"
                                  R"("BGM":false})");
  LogCapture log;
  const UserData d = Launch();
  EXPECT_EQ(d.experience, 0);
  EXPECT_EQ(d.savedExperience, 0);
  EXPECT_EQ(d.level, 1);
  EXPECT_EQ(d.graphic, 2);
  EXPECT_EQ(d.fansTotal, 0);
  EXPECT_EQ(d.milestone, 7);
  EXPECT_EQ(d.upgradeVocal, 30);
  EXPECT_EQ(d.upgradeGuitar, 0);
  EXPECT_EQ(d.upgradePiano, 30);
  EXPECT_EQ(d.boostTime, 0);
  EXPECT_FALSE(d.BGM);
  ASSERT_EQ(log.Lines().size(), 1u);
  // The warning lists the clamped members in declaration order. The second record below shows
  // this: its text has milestone before graphic, yet graphic is named first.
  const std::string named = "experience, savedExperience, level, graphic, fansTotal, milestone, upgradeVocal, upgradeGuitar, boostTime";
  EXPECT_EQ(log.Count(LogLevel::Warning, named + " of the saved record were out of range"), 1);

  PlayerPrefs::SetString("_data", R"({"milestone":-4,"level":2147483647,"graphic":-1})");
  // The same capture goes on being used, so the first warning has to be dropped before counting
  // again.
  log.Clear();
  const UserData low = Launch();
  EXPECT_EQ(low.milestone, 1);
  EXPECT_EQ(low.level, 2147483647);  // high levels are earned, not forged
  EXPECT_EQ(low.graphic, 0);
  EXPECT_EQ(log.Count(LogLevel::Warning, "graphic, milestone of"), 1);
}

TEST_F(UserDataStore, MoneyTextBeyondTheDigitBoundIsUnreadable) {
  const std::string longest(UserData::kMaxMoneyDigits, '9');
  // The bound counts digits, not characters: 10000 nines load with or without a minus sign, and
  // 10001 nines do not.
  const std::pair<std::string, bool> cases[] = {
      {longest, true}, {"-" + longest, true}, {longest + "9", false}, {"-" + longest + "9", false},
      {std::string(1000000, '7'), false},
  };
  for (const auto& [text, readable] : cases) {
    // The length is traced instead of the text, which can be a million characters long.
    SCOPED_TRACE(text.size());
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("Money", text);
    LogCapture log;
    const UserData d = Launch();
    if (readable) {
      EXPECT_EQ(d.money.ToString(), text);
      EXPECT_TRUE(log.Lines().empty());
    } else {
      EXPECT_EQ(d.money, 100);
      EXPECT_EQ(log.Count(LogLevel::Error, "more than 10000 digits"), 1);
      EXPECT_EQ(PlayerPrefs::GetString("Money.unreadable"), text);
    }
  }
}

TEST_F(UserDataStore, KeptTextIsNeverOverwrittenNorDuplicated) {
  // The first name for a kept copy is already taken, so the new damage has to move on to ".2".
  PlayerPrefs::SetString("_data.unreadable", "older damage");
  PlayerPrefs::SetString("_data", "new damage");
  // Loading leaves the bad "_data" in place, so the second launch meets it again. It finds the
  // same text under ".2" and adds no ".3".
  Launch();
  Launch();  // the same damage seen at the next launch is not kept twice
  EXPECT_EQ(PlayerPrefs::GetString("_data.unreadable"), "older damage");
  EXPECT_EQ(PlayerPrefs::GetString("_data.unreadable.2"), "new damage");
  EXPECT_FALSE(PlayerPrefs::HasKey("_data.unreadable.3"));

  // It reaches disk with the first save and outlives the repaired record.
  UserData d = Launch();
  // This replaces the bad record with a readable one and flushes the kept copies along with it, so
  // the launch after Reopen has nothing to report.
  d.Save();
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetString("_data.unreadable.2"), "new damage");
  LogCapture log;
  Launch();
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
