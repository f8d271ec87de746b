// The whole save as one file: a backup taken and restored gives back every value, and a file
// that is damaged, from a newer game or holds anything out of place changes nothing and says why.
#include "economy/SaveFile.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "economy/OfflineStamp.h"
#include "economy/SaveBackups.h"
#include "economy/SaveTransfer.h"
#include "engine/core/PlayerPrefs.h"
#include "support/TempStore.h"

namespace {

using engine::PlayerPrefs;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Gives each test a preference store in a temporary folder, plus a clock that moves when the test
// moves it, so stamps and backup names are predictable.
class SaveFileStore : public testing_support::TempStore {
 protected:
  // A studio well into the game: every member off its default, money past 64 bits, songs.
  void SaveAdvancedStudio() {
    UserData d;
    d.sound = d.tutorial = d.tutorialHiring = false;
    // Ten to the power of 30, far beyond the 64-bit limit of about 1.8e19, so a pass through a
    // machine integer would lose it.
    d.money = BigInteger::Parse("1000000000000000000000000000000");
    d.experience = 41;
    d.savedExperience = 0.25f;
    d.level = 12;
    d.graphic = 2;
    d.fansTotal = 123456.789f;
    d.milestone = 4;
    d.upgradeVocal = 30;
    d.upgradeDrum = 7;
    d.boostTime = 1799;
    d.offlineTime = "-8592549220854775808";
    d.Save();
    // Money is stored under its own key, apart from the record, so both saves are needed.
    d.SaveBigInteger();
    PlayerPrefs::SetInt("SAVED_KEY_UNLOCKED_SONG1", 1);
    PlayerPrefs::SetInt("SAVED_KEY_UNLOCKED_GUITAR2", 1);
    // A flag that is stored but off, unlike the songs that have no key at all.
    PlayerPrefs::SetInt("SAVED_KEY_UNLOCKED_DRUM2", 0);
    PlayerPrefs::SetString(MoneyNotationKey::kKey, "scientific");
    // Puts the values on disk, since the refusal test compares the preference file itself.
    store().Flush();
  }
  // Everything of the save the store holds, as one text to compare.
  static std::string SaveNow() { return SaveFile::Capture().ToText("then"); }

  SaveBackups backups() const { return SaveBackups(folder_); }
  engine::ManualClock clock;
};

TEST_F(SaveFileStore, ABackupRestoredGivesBackEveryValue) {
  SaveAdvancedStudio();
  const std::string before = SaveNow();
  std::string why;
  const std::optional<std::string> name = backups().Add(SaveFile::Capture(), clock, why);
  ASSERT_TRUE(name) << why;

  // The studio moves on: a new record, other songs, the other notation.
  UserData().Save();
  PlayerPrefs::SetString("Money", "5");
  PlayerPrefs::DeleteKey("SAVED_KEY_UNLOCKED_SONG1");
  PlayerPrefs::SetInt("SAVED_KEY_UNLOCKED_PIANO3", 1);
  PlayerPrefs::SetString(MoneyNotationKey::kKey, "short");
  const std::string moved = SaveNow();

  // Five hours separate the backup from the restore, so a stamp carried over from the file would
  // not equal the current one.
  clock.Advance(std::chrono::hours(5));
  // Replace backs up the present save before it writes the new one, and returns the name of that
  // backup. An empty result means failure, with the reason in why.
  const std::optional<std::string> previous = SaveTransfer::Replace(*backups().FileOf(*name), backups(), clock, why);
  ASSERT_TRUE(previous) << why;
  // Reads the store again from its file, so values that had merely been changed in memory would
  // fail the comparison.
  Reopen();  // what reached the disk
  SaveFile restored = SaveFile::Capture();
  EXPECT_EQ(restored.record.offlineTime, OfflineStamp::Now(clock)) << "the restored studio's clock starts now";
  // The stamp is the one value a restore changes on purpose. With the old one put back, the rest
  // can be compared as a whole.
  restored.record.offlineTime = "-8592549220854775808";
  EXPECT_EQ(restored.ToText("then"), before);
  EXPECT_FALSE(PlayerPrefs::HasKey("SAVED_KEY_UNLOCKED_PIANO3")) << "flags the backup lacks are gone";

  // The save it replaced was backed up first, whole.
  std::optional<SaveFile> replaced = SaveFile::Read(*backups().FileOf(*previous), why);
  ASSERT_TRUE(replaced) << why;
  EXPECT_EQ(replaced->ToText("then"), moved);
}

TEST_F(SaveFileStore, ExportWritesOneVersionedJsonFileWithMoneyAsText) {
  SaveAdvancedStudio();
  std::string why;
  ASSERT_TRUE(SaveTransfer::Export(folder_ / "out.json", clock, why)) << why;
  const auto j = nlohmann::json::parse(ReadFile(folder_ / "out.json"));
  EXPECT_EQ(j["format"], "studio-save");
  EXPECT_EQ(j["version"], 1);
  // Text keeps all 31 digits; a JSON number read as a double would round them.
  EXPECT_EQ(j["money"], "1000000000000000000000000000000");
  EXPECT_EQ(j["record"]["level"], 12);
  // The store holds flags as 0 or 1, while the file holds true or false.
  EXPECT_EQ(j["songs"]["SAVED_KEY_UNLOCKED_GUITAR2"], true);
  EXPECT_EQ(j["notation"], "scientific");
}

// Each file is the good one with one thing wrong.
struct BadFile {
  const char* name;
  const char* because;  // part of the reason given
  // Changes one thing in a parsed copy of the good file; null for the row that gives its own text.
  std::function<void(nlohmann::ordered_json&)> spoil;
  const char* text = nullptr;  // instead of the spoiled JSON
};

TEST_F(SaveFileStore, AFileWithAnyFaultChangesNothingAndSaysWhy) {
  SaveAdvancedStudio();
  std::string why;
  ASSERT_TRUE(SaveTransfer::Export(folder_ / "good.json", clock, why)) << why;
  const std::string good = ReadFile(folder_ / "good.json");
  using J = nlohmann::ordered_json;
  // The reasons tell which check caught the fault. The level of 4294967296 is 2 to the power of
  // 32: cut to 32 bits it would become 0, so it has to be refused as a number, not for its range.
  const BadFile cases[] = {
      {"cut short", "not valid JSON", nullptr, "{\"format\": \"studio-save\", \"version\": 1, \"rec"},
      {"not a save", "not a save file", [](J& j) { j["format"] = "spreadsheet"; }},
      {"newer version", "newer version of the game (save version 2", [](J& j) { j["version"] = 2; }},
      {"version as text", "version is missing", [](J& j) { j["version"] = "1"; }},
      {"money with a point", "whole number", [](J& j) { j["money"] = "12.5"; }},
      {"negative money", "whole number", [](J& j) { j["money"] = "-5"; }},
      {"money as a number", "not text", [](J& j) { j["money"] = 12345; }},
      {"money with an exponent", "whole number", [](J& j) { j["money"] = "1e30"; }},
      {"level zero", "member \"level\" is 0; it runs from 1", [](J& j) { j["record"]["level"] = 0; }},
      {"room past 30", "\"upgradeDrum\" is 31; it runs from 0 to 30", [](J& j) { j["record"]["upgradeDrum"] = 31; }},
      {"level as text", "not a whole number", [](J& j) { j["record"]["level"] = "12"; }},
      {"level past 32 bits", "not a whole number", [](J& j) { j["record"]["level"] = 4294967296LL; }},
      {"flag as number", "not true or false", [](J& j) { j["record"]["sound"] = 1; }},
      {"member missing", "no member \"boostTime\"", [](J& j) { j["record"].erase("boostTime"); }},
      {"unknown member", "unknown member", [](J& j) { j["record"]["cheat"] = true; }},
      {"song key that is a path", "no song flag", [](J& j) { j["songs"]["../prefs.json"] = true; }},
      {"song flag as number", "not true or false", [](J& j) { j["songs"]["SAVED_KEY_UNLOCKED_SONG4"] = 1; }},
      {"unknown notation", "notation", [](J& j) { j["notation"] = "roman"; }},
      {"extra member", "does not know", [](J& j) { j["cheats"] = J::array(); }},
  };
  const std::string prefsBefore = ReadFile(file_);
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = c.text ? c.text : "";
    if (!c.text) {
      // Parsed afresh for each row, so that one row's fault does not carry over into the next.
      J j = J::parse(good);
      c.spoil(j);
      text = j.dump();
    }
    WriteFile(folder_ / "bad.json", text);
    // Cleared so that a reason left from the row before cannot satisfy the search below.
    why.clear();
    EXPECT_FALSE(SaveTransfer::Replace(folder_ / "bad.json", backups(), clock, why));
    EXPECT_NE(why.find(c.because), std::string::npos) << why;
    // The store must not even hold a change waiting to be written; the file alone would not show
    // that.
    EXPECT_FALSE(store().dirty());
    EXPECT_EQ(ReadFile(file_), prefsBefore);
    EXPECT_TRUE(backups().List().empty()) << "nothing is backed up for a file that is refused";
  }
  why.clear();
  EXPECT_FALSE(SaveTransfer::Replace(folder_ / "missing.json", backups(), clock, why));
  EXPECT_EQ(why, "there is no such file");
}

TEST_F(SaveFileStore, TheLastTenBackupsAreKeptNewestFirst) {
  SaveAdvancedStudio();
  std::string why;
  std::vector<std::string> made;
  for (int i = 0; i < 12; ++i) {
    // Backups 4 and 5 share one second, so their names would clash without a suffix.
    if (i != 5) clock.Advance(std::chrono::minutes(1));  // two in the same second once
    made.push_back(*backups().Add(SaveFile::Capture(), clock, why));
  }
  // The last five characters are ".json"; the second backup of a second gets "_02" in front of
  // them.
  EXPECT_EQ(made[5], made[4].substr(0, made[4].size() - 5) + "_02.json");
  const std::vector<std::string> listed = backups().List();
  ASSERT_EQ(listed.size(), SaveBackups::kKept);
  EXPECT_EQ(listed.front(), made.back());
  // Twelve were made and ten are kept, so numbers 0 and 1 are gone and number 2 is the oldest.
  EXPECT_EQ(listed.back(), made[2]);
  EXPECT_EQ(SaveBackups::When("save-2026-12-25_01-02-03.json"), "25 Dec 2026, 01:02:03");
}

// A name must match the backup pattern as a whole. A valid start followed by "/.." is refused, and
// so is a single letter among the digits.
TEST_F(SaveFileStore, OnlyBackupNamesLeadToAFile) {
  for (const char* name : {"../prefs.json", "/etc/passwd", "save-../../../x.json", "save-2026-12-25_01-02-03.json/..",
                           "prefs.json", "save-2026-12-25_01-02-0x.json", ""})
    EXPECT_FALSE(backups().FileOf(name)) << name;
  // A well-formed name gives a path even though this test has made no such backup, so a result
  // does not prove that the file exists.
  EXPECT_EQ(backups().FileOf("save-2026-12-25_01-02-03_02.json"),
            folder_ / "backups" / "save-2026-12-25_01-02-03_02.json");
}

}  // namespace
