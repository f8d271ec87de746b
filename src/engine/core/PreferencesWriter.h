#pragma once
// The thread that puts the preferences on disk. The main thread hands it a snapshot and goes
// on; the thread writes the newest snapshot it holds (temporary file, sync, rename, sync of the
// folder) and drops any older one still waiting, since the newer one contains its changes.
// Wait() blocks until everything handed over is on disk, for quit, pause and relaunch.
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class PreferencesWriter {
 public:
  // One snapshot's write: puts it on disk and says whether it got there. Runs on the thread.
  using Job = std::function<bool()>;
  PreferencesWriter();
  ~PreferencesWriter();  // waits for the last snapshot, then ends the thread
  PreferencesWriter(const PreferencesWriter&) = delete;
  PreferencesWriter& operator=(const PreferencesWriter&) = delete;

  // Replaces the snapshot waiting (if any) with this one.
  void Submit(Job job);
  // Until nothing waits and nothing is being written. False when the last write failed.
  bool Wait();
  // Snapshots handed over, and how many of them were dropped for a newer one.
  int submitted() const;
  int dropped() const;

 private:
  void Run();
  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  Job pending_;
  bool writing_ = false;
  bool stop_ = false;
  bool lastOk_ = true;
  int submitted_ = 0, dropped_ = 0;
  std::thread thread_;
};

}  // namespace engine
