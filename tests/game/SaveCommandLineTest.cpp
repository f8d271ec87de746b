// `studio --export-save` and `--import-save` on a real data folder: the save goes out whole and
// comes back whole; a file that cannot be imported leaves the folder exactly as it was and the
// one line on the error stream says why.
#include "game/SaveCommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

#include "economy/SaveBackups.h"
#include "economy/UserData.h"
#include "engine/core/PlayerPrefs.h"
#include "support/TempStore.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Gives each test its own temporary folder, with helpers that write a real save file and run one
// command while capturing both of its streams.
class SaveCommandLineTest : public testing::Test {
 protected:
  void SetUp() override { dir = testing_support::MakeTempFolder(); }
  void TearDown() override { fs::remove_all(dir); }

  // A data folder whose save has the vocal studio at `vocal`.
  fs::path Folder(const std::string& name, int32_t vocal) {
    const fs::path data = dir / name;
    fs::create_directories(data);
    engine::Preferences store(data / engine::Preferences::kFileName);
    // The record saves through the globally bound preferences, so the store is bound first,
    // flushed to disk, and unbound before this local store goes out of scope.
    engine::PlayerPrefs::Bind(&store);
    UserData record;
    record.upgradeVocal = vocal;
    // Thirty digits do not fit a 64-bit integer, so the amount has to survive as a big number; it
    // is written by its own call, SaveBigInteger.
    record.money = BigInteger::Parse("123456789012345678901234567890");
    record.Save();
    record.SaveBigInteger();
    store.Flush();
    engine::PlayerPrefs::Bind(nullptr);
    return data;
  }
  int Run(bool import, const fs::path& data, const fs::path& file) {
    // The streams are emptied first, so a check after a run sees only that run's text.
    out.str("");
    err.str("");
    return import ? SaveCommandLine::Import(data, file, out, err) : SaveCommandLine::Export(data, file, out, err);
  }

  fs::path dir;
  std::ostringstream out, err;
};

TEST_F(SaveCommandLineTest, ExportThenImportCarriesTheSaveToAnotherFolder) {
  // The levels differ, 17 against 2, so reading 17 back from the second folder shows the import
  // replaced its save.
  const fs::path from = Folder("from", 17), to = Folder("to", 2);
  ASSERT_EQ(Run(false, from, dir / "save.json"), 0) << err.str();
  ASSERT_EQ(Run(true, to, dir / "save.json"), 0) << err.str();
  EXPECT_NE(out.str().find("imported"), std::string::npos);
  engine::Preferences store(to / engine::Preferences::kFileName);
  engine::PlayerPrefs::Bind(&store);
  // Loading mirrors saving: the big number needs its own call, made while the store is still
  // bound.
  UserData back = UserData::Load();
  back.LoadBigInteger();
  engine::PlayerPrefs::Bind(nullptr);
  EXPECT_EQ(back.upgradeVocal, 17);
  EXPECT_EQ(back.money, BigInteger::Parse("123456789012345678901234567890"));
  EXPECT_EQ(SaveBackups(to).List().size(), 1u) << "the replaced save was backed up";
}

TEST_F(SaveCommandLineTest, AFileThatCannotBeImportedChangesNothing) {
  const fs::path data = Folder("data", 4);
  const std::string before = ReadFile(data / engine::Preferences::kFileName);
  ASSERT_EQ(Run(false, data, dir / "save.json"), 0) << err.str();
  std::string newer = ReadFile(dir / "save.json");
  // The 12 characters replaced are the whole match, quotes and digit included. The export must
  // spell the field exactly so: a failed find returns npos, and replace then throws.
  newer.replace(newer.find("\"version\": 1"), 12, "\"version\": 7");
  WriteFile(dir / "newer.json", newer);
  EXPECT_EQ(Run(true, data, dir / "newer.json"), 1);
  EXPECT_NE(err.str().find("was not imported: it was written by a newer version of the game (save version 7"),
            std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find("nothing was changed"), std::string::npos);
  // The file is compared whole with the copy read before the import, and the refused import must
  // not leave a backup folder either.
  EXPECT_EQ(ReadFile(data / engine::Preferences::kFileName), before);
  EXPECT_FALSE(fs::exists(data / SaveBackups::kFolder));
  // This folder was never created, so the export has no save to read and returns 1.
  EXPECT_EQ(Run(false, dir / "empty", dir / "x.json"), 1);
  EXPECT_NE(err.str().find("there is no save"), std::string::npos);
}

}  // namespace
