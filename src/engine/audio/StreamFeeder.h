#pragma once
// One thread that keeps the rings of every playing stream topped up. It sleeps until it is woken:
// by a new stream, or by the renderer once it has let go of a block. Waking it never blocks, so
// the audio thread may do it. A stream is held weakly: once its playback is freed, so is it.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class ClipStream;

class StreamFeeder {
 public:
  StreamFeeder() = default;
  ~StreamFeeder();
  StreamFeeder(const StreamFeeder&) = delete;
  StreamFeeder& operator=(const StreamFeeder&) = delete;

  // Main thread. Starts the thread with the first stream.
  void Add(const std::shared_ptr<ClipStream>& stream);
  // Any thread.
  void Wake();
  // Counts the feeder's rounds; WaitPast returns once a round has ended after `seen`.
  uint32_t rounds() const { return rounds_.load(std::memory_order_acquire); }
  void WaitPast(uint32_t seen) const { rounds_.wait(seen, std::memory_order_acquire); }

 private:
  void Run();
  std::mutex mutex_;
  std::vector<std::weak_ptr<ClipStream>> streams_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<uint32_t> wake_{0};
  std::atomic<uint32_t> rounds_{0};
};

}  // namespace engine
