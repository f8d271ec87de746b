// The real game started on data folders damaged in many ways: each reaches the menu, says what
// was wrong in one line, and keeps the original where the player can get it back.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>

#include "StudioProcess.h"
#include "engine/core/Preferences.h"

namespace reliability {
namespace {

// A sound save of a player with three rooms, as the game writes it.
std::string SoundSave(const std::string& data = R"({"tutorial":false,"level":4,"upgradeVocal":3})",
                      const std::string& money = "5013320") {
  // Damaged records are made inside the parallel runs, so several threads can be here at once; the
  // atomic counter gives each call a folder of its own.
  static std::atomic<int> made{0};
  const fs::path folder = FreshFolder("sound-" + std::to_string(made++));
  {
    // The block ends the Preferences object before the file is read back and its folder removed.
    engine::Preferences prefs(folder / "prefs.json");
    prefs.SetString("_data", data);
    prefs.SetString("Money", money);
    prefs.Flush();
  }
  std::string text = ReadText(folder / "prefs.json");
  fs::remove_all(folder);
  return text;
}

// Binary mode keeps NUL and random bytes as they are, and the temporary stream closes the file at
// the end of the statement.
void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Where the original went: a file (or folder, pipe, link) kept beside the save, or a key of the
// new save that holds the unreadable value.
enum class Kept { File, Key, Nothing };

// One way to damage a folder, with what the game must say about it and where the original must end
// up.
struct Damage {
  const char* name;
  // Gets an empty folder and runs on the thread that starts the game.
  std::function<void(const fs::path& folder)> make;
  const char* line;  // part of the one line that reports it
  Kept kept;
  const char* key = nullptr;       // Kept::Key: the key holding the original
  // Left empty where there are no plain bytes to compare, as for a folder, pipe or link.
  std::string original = {};       // Kept::File of plain bytes, Kept::Key: what must be kept
};

// Nested(2) gives "[[]]": valid JSON whose depth is the only trouble, able to exhaust the stack of
// a parser that recurses per level.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }
// The same seed gives the same bytes, so a failure can be repeated. The cast keeps the low eight
// bits after the shift: with seed 7, byte 0 is 0 and byte 1 is 187.
std::string Bytes(std::size_t n, unsigned seed) {
  std::string out(n, '\0');
  for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<char>((i * 2654435761u + seed) >> 13);
  return out;
}

std::vector<Damage> Damages() {
  const std::string sound = SoundSave();
  // Losing the last 9 bytes leaves the header whole and the content incomplete.
  const std::string cut = sound.substr(0, sound.size() - 9);
  const std::string random = Bytes(4096, 7);
  const std::string nuls(2048, '\0');
  // Only the first line is replaced; the entries after it stay sound, so the header alone must
  // cause the refusal.
  const std::string header = "{\"format\":\"other\",\"version\":9,\"count\":1}\n" + sound.substr(sound.find('\n') + 1);
  const std::string deep = Nested(200000) + "\n";
  // A million digits, a hundred times the 10000 named in the expected report.
  const std::string hugeMoney(1000000, '9');
  // These helpers return functions that run later on other threads, so they capture their strings
  // by value.
  auto file = [](std::string bytes) { return [bytes](const fs::path& f) { Write(f / "prefs.json", bytes); }; };
  // The file itself is well formed here and the fault sits inside a stored value, so the original
  // is expected under a key and not as a file.
  auto save = [](std::string data, std::string money) {
    return [data, money](const fs::path& f) { Write(f / "prefs.json", SoundSave(data, money)); };
  };
  // Header and count fit the single entry; what is wrong is the entry's type, a number where the
  // game stores a string.
  auto typed = [](std::string entry) {
    return [entry](const fs::path& f) {
      Write(f / "prefs.json", "{\"format\":\"studio-preferences\",\"version\":1,\"count\":1}\n" + entry + "\n");
    };
  };
  return {
      {"cut short", file(cut), "could not be read fully", Kept::File, nullptr, cut},
      {"random bytes", file(random), "could not be read fully", Kept::File, nullptr, random},
      {"NUL bytes", file(nuls), "could not be read fully", Kept::File, nullptr, nuls},
      {"wrong header", file(header), "could not be read fully", Kept::File, nullptr, header},
      {"deep nesting in the file", file(deep), "could not be read fully", Kept::File, nullptr, deep},
      {"deep nesting in the record", save(Nested(200000), "5"), "not a JSON object", Kept::Key, "_data.unreadable",
       Nested(200000)},
      {"record of the wrong type", typed(R"({"k":"_data","f":1.5})"), "\"_data\" is a decimal number", Kept::Key,
       "_data.unreadable", "1.5"},
      {"money of the wrong type", typed(R"({"k":"Money","i":12345})"), "\"Money\" is a whole number", Kept::Key,
       "Money.unreadable", "12345"},
      {"member of the wrong type", save(R"({"tutorial":false,"level":"four"})", "5"), "wrong type", Kept::Key,
       "_data.unreadable", R"({"tutorial":false,"level":"four"})"},
      {"out-of-range values",
       save(R"({"tutorial":false,"level":-200,"milestone":2147483647,"upgradeVocal":2147483647})", "5"),
       "level, milestone, upgradeVocal of the saved record were out of range", Kept::Nothing},
      {"huge money", save(R"({"tutorial":false})", hugeMoney), "more than 10000 digits", Kept::Key, "Money.unreadable",
       hugeMoney},
      {"a folder", [](const fs::path& f) { fs::create_directories(f / "prefs.json" / "x"); }, "it is a folder",
       Kept::File},
      {"a pipe", [](const fs::path& f) { ::mkfifo((f / "prefs.json").c_str(), 0644); }, "not a regular file",
       Kept::File},
      {"a link to an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f / "prefs.json"); },
       "not a regular file", Kept::File},
      {"a folder on the temporary name", [](const fs::path& f) { fs::create_directories(f / "prefs.json.tmp"); },
       "is in the way", Kept::Nothing},
  };
}

// rfind from position 0 can match only at the start, so this is a prefix test. It picks up
// folders, pipes and links as well as files.
std::vector<fs::path> KeptFiles(const fs::path& folder) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind("prefs.json.bad-", 0) == 0) out.push_back(entry.path());
  return out;
}

struct GameRun {
  int exit = -1;
  std::string output;
  fs::path folder;
};

TEST(DamagedData, EachDamagedFolderReachesTheMenuReportsOnceAndKeepsTheOriginal) {
  const std::vector<Damage> damages = Damages();
  // The games run side by side: each mostly waits on its frames.
  std::vector<std::future<GameRun>> runs;
  // The tasks hold a reference to damages. It is declared before the futures, whose destructors
  // wait for their tasks, so it outlives them even if an assertion ends the test early.
  for (std::size_t i = 0; i < damages.size(); ++i) {
    runs.push_back(std::async(std::launch::async, [&damages, i] {
      GameRun run;
      run.folder = FreshFolder("damaged-" + std::to_string(i));
      damages[i].make(run.folder);
      // The log lies beside the data folder, not in it, so the game finds only the damage there.
      const fs::path output = run.folder.string() + ".log";
      StudioProcess studio(run.folder, Scenario("reach_menu.scenario"), output, 1);
      run.exit = studio.Wait();
      run.output = ReadText(output);
      fs::remove(output);
      return run;
    }));
  }
  for (std::size_t i = 0; i < damages.size(); ++i) {
    const Damage& d = damages[i];
    // Waits for this run; results are checked in the order of the list, whichever game ends first.
    const GameRun run = runs[i].get();
    SCOPED_TRACE(d.name);
    EXPECT_EQ(run.exit, 0) << run.output;
    std::size_t reports = 0;
    // Counts every place the text occurs, because a report given twice is as wrong as a missing
    // one.
    for (std::size_t at = run.output.find(d.line); at != std::string::npos; at = run.output.find(d.line, at + 1))
      ++reports;
    EXPECT_EQ(reports, 1u) << run.output;

    const std::vector<fs::path> kept = KeptFiles(run.folder);
    if (d.kept == Kept::File) {
      ASSERT_EQ(kept.size(), 1u);
      // The check also keeps ReadText away from the pipe and the endless device, where reading
      // might never finish.
      if (!d.original.empty()) {
        // A plain comparison, so a mismatch does not print values that can be a million characters
        // long.
        EXPECT_TRUE(ReadText(kept[0]) == d.original);
      }
    } else {
      EXPECT_TRUE(kept.empty());
    }
    if (d.kept == Kept::Key) {
      // Opened only after the game has ended, so it reads what the game left on disk.
      engine::Preferences after(run.folder / "prefs.json");
      EXPECT_TRUE(after.GetString(d.key) == d.original) << d.key;
    }
    fs::remove_all(run.folder);
  }
}

}  // namespace
}  // namespace reliability
