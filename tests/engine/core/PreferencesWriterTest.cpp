// The writer thread behind saves: the newest snapshot wins, waiting means written, and
// nothing handed over is lost when the writer goes.
#include <unistd.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/PreferencesWriter.h"

namespace {

using engine::PreferencesWriter;

// Holds the writer inside a job until released, so later submissions pile up behind it.
struct Gate {
  std::mutex mutex;
  std::condition_variable changed;
  bool entered = false, open = false;
  void Enter() {
    std::unique_lock lock(mutex);
    entered = true;
    changed.notify_all();
    changed.wait(lock, [this] { return open; });
  }
  void AwaitEntered() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return entered; });
  }
  void Open() {
    std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
};

TEST(PreferencesWriter, WritesTheNewestSnapshotAndDropsTheOnesItReplaced) {
  std::vector<std::string> written;  // touched by the writer only until Wait returns
  Gate gate;
  PreferencesWriter writer;
  writer.Submit([&] {
    gate.Enter();
    written.push_back("first");
    return true;
  });
  gate.AwaitEntered();
  for (const char* name : {"second", "third", "fourth"})
    writer.Submit([&written, name] {
      written.push_back(name);
      return true;
    });
  gate.Open();
  EXPECT_TRUE(writer.Wait());
  EXPECT_EQ(written, (std::vector<std::string>{"first", "fourth"}));
  EXPECT_EQ(writer.submitted(), 4);
  EXPECT_EQ(writer.dropped(), 2);
}

TEST(PreferencesWriter, WaitReportsTheLastWriteAndTheWriterFinishesWhatWaits) {
  bool later = false;
  {
    PreferencesWriter writer;
    writer.Submit([] { return false; });
    EXPECT_FALSE(writer.Wait());
    writer.Submit([] { return true; });
    EXPECT_TRUE(writer.Wait()) << "a good write after a failed one clears the failure";
    writer.Submit([&later] {
      later = true;
      return true;
    });
  }  // gone without a wait
  EXPECT_TRUE(later);
}

// Save returns before the disk is touched; what it handed over is there once waited for, and a
// write that fails leaves the store dirty for the next flush, with one error.
TEST(PreferencesSave, IsOnDiskAfterTheWaitAndAFailedWriteKeepsTheStoreDirty) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("prefs-save-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  {
    engine::Preferences store(folder / "prefs.json");
    store.SetInt("level", 7);
    store.Save();
    EXPECT_FALSE(store.dirty());
    EXPECT_TRUE(store.WaitForSaves());
    EXPECT_EQ(engine::Preferences(folder / "prefs.json").GetInt("level"), 7);
  }
  std::ofstream(folder / "blocker") << "a file where the store's folder should be";
  engine::LogCapture log;
  engine::Preferences blocked(folder / "blocker" / "prefs.json");
  blocked.SetInt("level", 8);
  blocked.Save();
  EXPECT_FALSE(blocked.WaitForSaves());
  EXPECT_TRUE(blocked.dirty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "could not save"), 1);
  fs::remove_all(folder);
}

}  // namespace
