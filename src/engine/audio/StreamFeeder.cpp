/*
 * Runs a background thread that calls Fill on each live ClipStream, then sleeps on the wake_
 * counter until Wake changes it. Add registers a stream under the mutex and starts the thread on
 * first use; rounds_ lets others wait for a finished pass.
 */
#include "engine/audio/StreamFeeder.h"

#include <algorithm>

#include "engine/audio/ClipStream.h"

namespace engine {

StreamFeeder::~StreamFeeder() {
  stop_.store(true, std::memory_order_release);
  Wake();
  if (thread_.joinable()) thread_.join();
}

void StreamFeeder::Add(const std::shared_ptr<ClipStream>& stream) {
  {
    std::lock_guard lock(mutex_);
    std::erase_if(streams_, [](const std::weak_ptr<ClipStream>& s) { return s.expired(); });
    streams_.push_back(stream);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  Wake();
}

void StreamFeeder::Wake() {
  wake_.fetch_add(1, std::memory_order_release);
  wake_.notify_one();
}

void StreamFeeder::Run() {
  std::vector<std::shared_ptr<ClipStream>> live;
  while (!stop_.load(std::memory_order_acquire)) {
    // Read before the streams are visited: if this is 5 and a Wake during the fills makes it 6,
    // wait(5) returns at once instead of sleeping through it.
    const uint32_t seen = wake_.load(std::memory_order_acquire);
    {
      std::lock_guard lock(mutex_);
      std::erase_if(streams_, [&live](const std::weak_ptr<ClipStream>& weak) {
        auto stream = weak.lock();
        if (!stream) return true;
        live.push_back(std::move(stream));
        return false;
      });
    }
    // Runs without the mutex, so Add is not held up while rings are filled.
    for (const auto& stream : live) stream->Fill();
    live.clear();  // the last holder of a finished playback's stream frees it here, off the audio thread
    rounds_.fetch_add(1, std::memory_order_release);
    rounds_.notify_all();
    wake_.wait(seen, std::memory_order_acquire);
  }
}

}  // namespace engine
