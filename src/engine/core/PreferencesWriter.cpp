/*
 * Feeds one thread through a single slot guarded by a mutex. Submit fills the slot and wakes Run,
 * which empties it and runs the job. Wait checks the slot and writing_ together, so a job already
 * taken out still counts as unfinished.
 */
#include "engine/core/PreferencesWriter.h"

#include <utility>

namespace engine {

PreferencesWriter::PreferencesWriter() : thread_([this] { Run(); }) {}

PreferencesWriter::~PreferencesWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void PreferencesWriter::Submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    if (pending_) ++dropped_;
    pending_ = std::move(job);
    ++submitted_;
  }
  wake_.notify_one();
}

bool PreferencesWriter::Wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !pending_ && !writing_; });
  return lastOk_;
}

int PreferencesWriter::submitted() const {
  std::lock_guard lock(mutex_);
  return submitted_;
}

int PreferencesWriter::dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

// Stopping still writes what is waiting: a snapshot handed over is never lost on the way out.
void PreferencesWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || stop_; });
    if (!pending_) return;
    Job job = std::move(pending_);
    pending_ = nullptr;
    writing_ = true;
    lock.unlock();
    // Runs unlocked, so Submit can replace the waiting job while a slow write is going on.
    const bool ok = job();
    lock.lock();
    writing_ = false;
    lastOk_ = ok;
    if (!pending_) idle_.notify_all();
  }
}

}  // namespace engine
