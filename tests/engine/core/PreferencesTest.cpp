/*
 * Drives a preferences store through its file on disk: values are set in memory, flushed, and read
 * back by a store reopened on the same file. The fixture supplies the current store and its paths,
 * and Reopen replaces that store, so later calls to store() reach the new one. Other cases first
 * plant a damaged, blocked or unreadable file and then check what is recovered, what is moved
 * aside and how many log lines appear. Log captures are created just before the step under test,
 * so they count that step alone. The closing cases reach the store through the static PlayerPrefs
 * calls, with and without a bound store.
 */
#include "engine/core/Preferences.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "support/TempStore.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;
using engine::Preferences;
using testing_support::FilesStartingWith;
using testing_support::ReadFile;
using testing_support::WriteFile;

class PreferencesFile : public testing_support::TempStore {};

TEST_F(PreferencesFile, EveryTypeRoundTripsThroughTheFile) {
  const int ints[] = {0, 1, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  // 16777216 is 2^24, the point past which a float can no longer hold every whole number. The
  // infinities matter because JSON has no number literal for them.
  const float floats[] = {0.0f, -0.0f, 0.1f, 3.14159265f, 16777216.0f, std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(), -std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  // "100" must come back as text although it looks like a number. The nul string passes its
  // length, 3 + 1 + 4 = 8, because construction from a plain literal would stop at the nul.
  const std::string strings[] = {"", "100", "quote \" backslash \\ newline \n tab \t end", "ünïcødé ♪ 音楽",
                                 std::string("nul\0byte", 8), "\xff\xfe not UTF-8 \xc3", std::string(100'000, 'x')};
  for (size_t i = 0; i < std::size(ints); ++i) store().SetInt("int" + std::to_string(i), ints[i]);
  for (size_t i = 0; i < std::size(floats); ++i) store().SetFloat("float" + std::to_string(i), floats[i]);
  // NaN is kept out of the array because the loop below compares bits, and only being NaN is
  // promised here, not a particular bit pattern.
  store().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  for (size_t i = 0; i < std::size(strings); ++i) store().SetString("string" + std::to_string(i), strings[i]);
  const std::string oddKeys[] = {"", "key with spaces", "line\nbreak", "ключ", "\xff\x01"};
  for (const std::string& k : oddKeys) store().SetString(k, "value of " + k);
  ASSERT_TRUE(store().Flush());
  EXPECT_FALSE(store().dirty());

  // Starts after the flush, so an empty log means the reload itself accepted every odd key and
  // value without complaint.
  LogCapture log;
  Preferences& p = Reopen();
  EXPECT_TRUE(log.Lines().empty());
  // The default 7 is in neither number list, so an entry lost from the file cannot pass as a
  // match.
  for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(p.GetInt("int" + std::to_string(i), 7), ints[i]);
  for (size_t i = 0; i < std::size(floats); ++i)  // bit for bit, so -0 and the denormal count
    EXPECT_EQ(std::bit_cast<uint32_t>(p.GetFloat("float" + std::to_string(i), 7)), std::bit_cast<uint32_t>(floats[i])) << i;
  EXPECT_TRUE(std::isnan(p.GetFloat("nan", 7)));
  for (size_t i = 0; i < std::size(strings); ++i) EXPECT_EQ(p.GetString("string" + std::to_string(i), "?"), strings[i]) << i;
  for (const std::string& k : oddKeys) EXPECT_EQ(p.GetString(k, "?"), "value of " + k);
}

// Held saves leave the file as it was until the one flush, which writes the newest values.
TEST_F(PreferencesFile, HeldSavesReachTheFileOnlyWithTheFlush) {
  store().SetInt("n", 1);
  ASSERT_TRUE(store().Flush());
  const std::string before = ReadFile(store().file());
  store().HoldSaves(true);
  for (int i = 2; i <= 50; ++i) {
    store().SetInt("n", i);
    store().Save();
  }
  // The wait succeeds although the held saves are still unwritten. Without it the comparison below
  // could run before a stray background write landed.
  ASSERT_TRUE(store().WaitForSaves());
  EXPECT_EQ(ReadFile(store().file()), before);
  // Memory holds 50 while the file still holds 1, so the store has to count as changed even after
  // 49 calls to Save.
  EXPECT_TRUE(store().dirty());
  ASSERT_TRUE(store().Flush());
  EXPECT_FALSE(store().dirty());
  EXPECT_EQ(Reopen().GetInt("n"), 50);
}

// A typed read never converts: an int 5 read as a float gives the default 9.5, not 5.0, and the
// text "5" read as an int gives 9.
TEST_F(PreferencesFile, KeyOfAnotherTypeReadsAsTheDefault) {
  store().SetInt("i", 5);
  store().SetFloat("f", 1.5f);
  store().SetString("s", "5");
  store().SetInt("retyped", 1);
  // Setting a key again with another type replaces the old entry, so the int 1 must not be found
  // beside the text.
  store().SetString("retyped", "now text");
  // The first pass reads from memory and the second from the reloaded file, which shows that the
  // file keeps the type of each entry as well as its value.
  for (bool reopened : {false, true}) {
    if (reopened) {
      ASSERT_TRUE(store().Flush());
      Reopen();
    }
    EXPECT_EQ(store().GetFloat("i", 9.5f), 9.5f);
    EXPECT_EQ(store().GetString("i", "d"), "d");
    EXPECT_EQ(store().GetInt("f", 9), 9);
    EXPECT_EQ(store().GetInt("s", 9), 9);
    EXPECT_EQ(store().GetInt("retyped", 9), 9);
    EXPECT_EQ(store().GetString("retyped"), "now text");
    // HasKey ignores the type, so it is true for a key whose typed read has just returned a
    // default.
    EXPECT_TRUE(store().HasKey("i"));
    EXPECT_EQ(store().GetInt("missing", 42), 42);
  }
}

TEST_F(PreferencesFile, ChangesReachDiskOnlyWithFlush) {
  store().SetInt("kept", 1);
  ASSERT_TRUE(store().Flush());
  store().SetInt("lost", 2);
  store().DeleteKey("kept");
  EXPECT_TRUE(store().dirty());
  // Reopening without a flush discards both pending changes: the deleted key is back with its old
  // value and the new key was never stored.
  Reopen();
  EXPECT_EQ(store().GetInt("kept"), 1);
  EXPECT_FALSE(store().HasKey("lost"));

  store().DeleteKey("kept");
  ASSERT_TRUE(store().Flush());
  EXPECT_FALSE(Reopen().HasKey("kept"));

  store().SetInt("a", 1);
  store().SetString("b", "x");
  ASSERT_TRUE(store().Flush());
  store().DeleteAll();
  ASSERT_TRUE(store().Flush());
  EXPECT_FALSE(Reopen().HasKey("a"));
  // Reopen in the line above has already replaced the store, so this too reads from the file and
  // not from the memory that DeleteAll emptied.
  EXPECT_FALSE(store().HasKey("b"));
}

TEST_F(PreferencesFile, MissingFileIsAQuietFirstLaunch) {
  LogCapture log;
  // Neither of the two parent folders exists, so reading must cope with a missing path and not
  // only a missing file.
  Preferences fresh(folder_ / "not" / "yet" / "there.json");
  EXPECT_FALSE(fresh.HasKey("anything"));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(std::filesystem::exists(fresh.file()));
  fresh.SetInt("x", 1);
  ASSERT_TRUE(fresh.Flush());  // the folder is made on the way
  EXPECT_EQ(Preferences(fresh.file()).GetInt("x"), 1);
}

// Caps the size of files this process may write while it lives, so a write fails as it would on
// a full disk (the cap holds even for root).
class FileSizeCap {
 public:
  // Going over the limit raises SIGXFSZ, which by default ends the process. The signal is ignored
  // before the limit drops, so an oversized write returns an error instead. The limit belongs to
  // the process, so it also binds writes made on another thread.
  explicit FileSizeCap(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit cap = saved_;
    // Only the soft limit is lowered. An unprivileged process may raise that again up to the hard
    // limit, but could not restore a lowered hard limit.
    cap.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &cap);
  }
  // The limit is lifted before the signal gets its old handler back, so there is no moment when an
  // oversized write could end the process.
  ~FileSizeCap() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(PreferencesFile, FailedFlushReportsAndLeavesTheOldFile) {
  store().SetInt("money", 100);
  ASSERT_TRUE(store().Flush());
  const std::string before = ReadFile(file_);
  store().SetInt("money", 200);
  LogCapture log;
  {
    // Eight bytes are fewer than the single money entry needs, so the write must fail. The inner
    // scope lifts the cap before the checks and the second flush.
    FileSizeCap full(8);
    EXPECT_FALSE(store().Flush());
  }
  EXPECT_EQ(log.Count(LogLevel::Error, "could not save"), 1);
  EXPECT_EQ(ReadFile(file_), before);
  EXPECT_TRUE(store().dirty());
  // A failed write must also clean up its own partial temporary file, or leftovers would gather
  // beside the save.
  EXPECT_TRUE(FilesStartingWith(folder_, "prefs.json.tmp").empty());

  // No value is set again here: the change survived the failed flush, and this one writes it.
  EXPECT_TRUE(store().Flush());
  EXPECT_EQ(Reopen().GetInt("money"), 200);
}

// Whatever sits on the temporary name is left alone, and saving goes on beside it.
TEST_F(PreferencesFile, SomethingOnTheTemporaryNameIsReportedOnceAndSavingGoesOn) {
  const std::filesystem::path temp = file_.string() + ".tmp";
  using Make = void (*)(const std::filesystem::path&);
  // Lambdas without captures convert to the plain function pointer. ASSERT_EQ needs a function
  // returning void, and on failure it leaves only the lambda, not the test.
  const std::pair<const char*, Make> blockers[] = {
      {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
      {"pipe", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
      {"link to a device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/null", p); }},
  };
  for (const auto& [name, make] : blockers) {
    SCOPED_TRACE(name);
    // Clears the save, the previous blocker and anything moved aside, so each round starts with an
    // empty folder. remove_all deletes a symbolic link itself and not the device it points to.
    for (const auto& f : FilesStartingWith(folder_, "prefs.json")) std::filesystem::remove_all(f);
    make(temp);
    Preferences& p = Reopen();
    LogCapture log;
    // Three flushes meet the same blocker but only one error is expected, so the report is made
    // once per opened store and not once per save.
    for (int money = 1; money <= 3; ++money) {
      p.SetInt("money", money);
      EXPECT_TRUE(p.Flush());
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "is in the way"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    // symlink_status does not follow links, so this fails if the save itself had been replaced by
    // a link or a pipe.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file_)));
    EXPECT_EQ(Reopen().GetInt("money"), 3);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(temp)));  // not ours to remove
  }
}

// A store of three entries, damaged in different ways. Each case says which entries must
// still be read.
struct Damage {
  const char* name;
  // Takes the text of the sound file and returns the damaged text to write in its place.
  std::string (*make)(const std::string& good);
  // Whether entries a, b and c must survive. Where one is false, the read has to give the default.
  bool a, b, c;
};

std::string ReplaceLine(const std::string& text, int line, const std::string& with) {
  size_t begin = 0;
  for (int n = 0; n < line; ++n) begin = text.find('\n', begin) + 1;
  size_t end = text.find('\n', begin);
  return text.substr(0, begin) + with + text.substr(end);
}

const Damage kDamages[] = {
    {"cut inside the last entry", [](const std::string& g) { return g.substr(0, g.size() - 6); }, true, true, false},
    {"cut at a line boundary",
     [](const std::string& g) { return g.substr(0, g.rfind('\n', g.size() - 2) + 1); }, true, true, false},
    {"cut inside the header", [](const std::string& g) { return g.substr(0, 10); }, false, false, false},
    {"damaged middle entry", [](const std::string& g) { return ReplaceLine(g, 2, "{\"k\":\"b\",\"f\":"); }, true, false, true},
    {"damaged header", [](const std::string& g) { return ReplaceLine(g, 0, "{\"form"); }, true, true, true},
    {"entry of unknown shape", [](const std::string& g) { return ReplaceLine(g, 1, "{\"k\":\"a\",\"q\":1}"); }, false, true, true},
    {"int out of range", [](const std::string& g) { return ReplaceLine(g, 1, "{\"k\":\"a\",\"i\":4294967296}"); }, false, true, true},
    {"garbage text", [](const std::string&) { return std::string("this is not a preferences file\n"); }, false, false, false},
    {"empty file", [](const std::string&) { return std::string(); }, false, false, false},
    {"binary", [](const std::string&) {
       std::string bytes;
       // 37 is odd, so i * 37 runs through all 256 byte values before repeating, and 1024 bytes
       // hold each value four times, nul and newline included. For example, i = 7 gives 259 & 255
       // = 3.
       for (int i = 0; i < 1024; ++i) bytes.push_back(static_cast<char>((i * 37) & 0xff));
       return bytes;
     }, false, false, false},
};

TEST_F(PreferencesFile, UnreadableStoreKeepsWhatCanBeReadAndMovesTheFileAside) {
  store().SetInt("a", 1);
  store().SetFloat("b", 2.5f);
  store().SetString("c", "three");
  ASSERT_TRUE(store().Flush());
  const std::string good = ReadFile(file_);

  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.name);
    // Files set aside by earlier cases go first, because the check below expects exactly one.
    for (const auto& f : FilesStartingWith(folder_, "prefs.json.bad")) std::filesystem::remove(f);
    const std::string damaged = d.make(good);
    WriteFile(file_, damaged);

    LogCapture log;
    Preferences& p = Reopen();
    EXPECT_EQ(p.GetInt("a", -1), d.a ? 1 : -1);
    EXPECT_EQ(p.GetFloat("b", -1), d.b ? 2.5f : -1);
    EXPECT_EQ(p.GetString("c", "-"), d.c ? "three" : "-");
    // One line for the whole file, however many entries are lost.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "could not be read fully"), 1);

    const auto aside = FilesStartingWith(folder_, "prefs.json.bad-");
    ASSERT_EQ(aside.size(), 1u);
    // The copy set aside must match byte for byte, so nothing dropped in recovery is gone for
    // good.
    EXPECT_EQ(ReadFile(aside[0]), damaged);
    EXPECT_TRUE(log.Contains(aside[0].string()));

    // What was recovered is on disk again as a sound store.
    log.Clear();
    // The test does not flush between the two reopens, so loading itself has to write the
    // recovered entries back.
    Preferences& again = Reopen();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(again.GetInt("a", -1), d.a ? 1 : -1);
    EXPECT_EQ(again.GetString("c", "-"), d.c ? "three" : "-");
  }
}

// Things that are not a readable file where the save should be: each is moved aside whole and
// the game goes on from defaults instead of failing, blocking or reading without end.
TEST_F(PreferencesFile, ASaveThatIsNotAReadableFileIsMovedAside) {
  using Make = void (*)(const std::filesystem::path&);
  struct Case {
    const char* name;
    Make make;
    const char* reason;
  };
  // Opening a pipe with no writer would normally block, and /dev/zero never reaches an end, so
  // both must be refused by their type before any read. /proc/self/mem reports itself as a regular
  // file and fails only when read from the start, which covers the later error path.
  const Case cases[] = {
      {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); }, "it is a folder"},
      {"pipe with no writer", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
       "not a regular file"},
      {"link to an endless device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
       "not a regular file"},
      {"link to nowhere readable", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/proc/self/mem", p); },
       "could not be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& f : FilesStartingWith(folder_, "prefs.json")) std::filesystem::remove_all(f);
    c.make(file_);
    // Taken without following links and compared after the move: a link must still be a link, not
    // a copy of what it points to.
    const auto kind = std::filesystem::symlink_status(file_).type();

    LogCapture log;
    Preferences& p = Reopen();
    EXPECT_FALSE(p.HasKey("anything"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, c.reason), 1);
    const auto aside = FilesStartingWith(folder_, "prefs.json.bad-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(std::filesystem::symlink_status(aside[0]).type(), kind);
    EXPECT_TRUE(log.Contains(aside[0].string()));

    // With the odd object out of the way, the name is free and saving works normally again.
    p.SetInt("x", 7);
    EXPECT_TRUE(p.Flush());
    EXPECT_EQ(Reopen().GetInt("x"), 7);
  }
}

TEST_F(PreferencesFile, ASaveItMayNotOpenIsMovedAside) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  WriteFile(file_, "whatever");
  // Moving the file needs rights on its folder, not on the file, so it can still be set aside when
  // it cannot be opened.
  std::filesystem::permissions(file_, std::filesystem::perms::none);
  LogCapture log;
  Reopen();
  EXPECT_EQ(log.Count(LogLevel::Error, "Permission denied"), 1);
  EXPECT_EQ(FilesStartingWith(folder_, "prefs.json.bad-").size(), 1u);
}

TEST_F(PreferencesFile, EachDamagedFileIsKeptSeparately) {
  WriteFile(file_, "first garbage");
  Reopen();
  WriteFile(file_, "second garbage");
  Reopen();
  std::vector<std::string> kept;
  for (const auto& f : FilesStartingWith(folder_, "prefs.json.bad-")) kept.push_back(ReadFile(f));
  // The order of the names need not be the order of the damage, so the contents are sorted before
  // comparing.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first garbage", "second garbage"}));
}

TEST(PlayerPrefsUnbound, ReadsDefaultsAndDropsWritesWithOneWarning) {
  // A plain TEST is used because the PreferencesFile fixture comes with its own store already
  // bound.
  engine::PlayerPrefs::Bind(nullptr);
  LogCapture log;
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetString("b", "x");
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(PlayerPrefs::GetInt("a", 3), 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("a", 1.5f), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetString("b", "d"), "d");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  // Three dropped writes, a refused save and several reads still leave a single warning.
  EXPECT_EQ(log.Count(LogLevel::Warning, "no preferences store is bound"), 1);
  EXPECT_EQ(PlayerPrefs::Bound(), nullptr);
}

TEST_F(PreferencesFile, PlayerPrefsForwardsToTheBoundStore) {
  ASSERT_EQ(PlayerPrefs::Bound(), &store());
  PlayerPrefs::SetInt("i", 4);
  PlayerPrefs::SetFloat("f", 0.25f);
  PlayerPrefs::SetString("s", "text");
  PlayerPrefs::SetInt("gone", 1);
  PlayerPrefs::DeleteKey("gone");
  EXPECT_TRUE(PlayerPrefs::Save());
  // The reads below go through PlayerPrefs again, so the binding must have moved to the reopened
  // store.
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("i"), 4);
  EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("s"), "text");
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
}

}  // namespace
