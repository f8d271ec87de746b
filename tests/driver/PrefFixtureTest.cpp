/*
 * Checks that the pref lines of a scenario end up in a save that the game's own loading code
 * accepts. The tests parse scenario text, have the fixtures written into a temporary data folder,
 * and then read that folder's preferences back. Write has to come before Load, because Load opens
 * the store file as it stands on disk and binds it as the PlayerPrefs that the later assertions
 * read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/PrefFixture.h"
#include "driver/ScenarioParser.h"
#include "economy/UserData.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Preferences.h"

namespace driver {
namespace {

// A fresh data folder; the save written into it is read back the way the game reads it.
class PrefFixtureTest : public ::testing::Test {
 protected:
  PrefFixtureTest() {
    // mkdtemp replaces the six X's in place, so the pattern must be a mutable string; afterwards
    // it holds the folder's real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "studio-fixture-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    dataDir = pattern;
  }
  ~PrefFixtureTest() override {
    // Unbound first, because the store member is destroyed only after this body and PlayerPrefs
    // would be left pointing at it.
    engine::PlayerPrefs::Bind(nullptr);
    std::filesystem::remove_all(dataDir);
  }

  // Returns the error text of PrefFixture::Write, which is empty on success.
  std::string Write(const std::string& scenario) {
    ParsedScenario parsed = ScenarioParser::Parse(scenario);
    EXPECT_TRUE(parsed.ok()) << parsed.errors.front().Describe();
    return PrefFixture::Write(dataDir, parsed.fixtures);
  }

  // Opens the store as a launch does and loads the record through the game's own load.
  UserData Load() {
    store = std::make_unique<engine::Preferences>(dataDir / engine::Preferences::kFileName);
    engine::PlayerPrefs::Bind(store.get());
    UserData record = UserData::Load();
    record.LoadBigInteger();
    return record;
  }

  std::filesystem::path dataDir;
  std::unique_ptr<engine::Preferences> store;
};

TEST_F(PrefFixtureTest, RecordFieldsGoIntoTheStoredRecordAndOtherKeysAreRawEntries) {
  ASSERT_EQ(Write("pref level int 29\n"
                  "pref money string 1000000000000000000000000000000\n"
                  "pref tutorial bool false\n"
                  "pref upgradeVocal int 30\n"
                  "pref fansTotal float 2.5\n"
                  "pref kvt_open_session int 7\n"
                  "pref SAVED_KEY_UNLOCKED_SONG1 bool true\n"
                  "pref volume float 0.25\n"
                  "pref note string \"a b\"\n"
                  "wait 1\n"),
            "");
  const UserData record = Load();
  EXPECT_EQ(record.level, 29);
  EXPECT_EQ(record.money.ToString(), "1000000000000000000000000000000");
  EXPECT_FALSE(record.tutorial);
  EXPECT_EQ(record.upgradeVocal, 30);
  EXPECT_EQ(record.fansTotal, 2.5f);
  EXPECT_TRUE(record.sound);  // untouched fields keep a new player's values
  EXPECT_EQ(engine::PlayerPrefs::GetInt("kvt_open_session"), 7);
  // A raw bool entry is read back as an integer, 1 for true.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SAVED_KEY_UNLOCKED_SONG1"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(engine::PlayerPrefs::GetString("note"), "a b");
  // A record field lives inside the stored record alone, with no raw entry beside it.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("level"));
}

// The second Write names only upgradeGuitar, so level 12 survives only if the fixtures are merged
// into the record already saved.
TEST_F(PrefFixtureTest, AnExistingSaveKeepsWhatTheFixturesDoNotName) {
  ASSERT_EQ(Write("pref level int 12\npref upgradeGuitar int 4"), "");
  ASSERT_EQ(Write("pref upgradeGuitar int 5"), "");
  const UserData record = Load();
  EXPECT_EQ(record.level, 12);
  EXPECT_EQ(record.upgradeGuitar, 5);
}

// The inner scope closes the damaged store before Write reads the same file. The refusal must also
// leave the stored text exactly as it was.
TEST_F(PrefFixtureTest, AnUnreadableSaveIsNotOverwritten) {
  {
    engine::Preferences damaged(dataDir / engine::Preferences::kFileName);
    damaged.SetString(UserData::kDataKey, "{\"level\": 4, trailing");
    ASSERT_TRUE(damaged.Flush());
  }
  EXPECT_NE(Write("pref level int 29").find("cannot be read; the fixtures would overwrite it"), std::string::npos);
  engine::Preferences store(dataDir / engine::Preferences::kFileName);
  EXPECT_EQ(store.GetString(UserData::kDataKey), "{\"level\": 4, trailing");
}

// Write accepts both values without judging them; the load then falls back to level 1 and money
// 100, logging one error for each.
TEST_F(PrefFixtureTest, AFixtureOfTheWrongTypeMeetsTheGamesOwnChecksOnLoad) {
  ASSERT_EQ(Write("pref level string high\npref money string lots"), "");
  engine::LogCapture log;
  const UserData record = Load();
  EXPECT_EQ(record.level, 1);
  EXPECT_EQ(record.money.ToString(), "100");
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "member(s) level of the saved record have the wrong type"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "the saved money is not a whole number"), 1);
}

}  // namespace
}  // namespace driver
