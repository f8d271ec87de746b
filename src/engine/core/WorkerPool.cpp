#include "engine/core/WorkerPool.h"

#include <malloc.h>

#include <algorithm>
#include <system_error>

namespace engine {

WorkerPool::WorkerPool(int threads) {
  for (int i = 0; i < threads; ++i) {
    try {
      threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      break;  // fewer threads, or none: jobs then run on the caller's thread
    }
  }
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool(std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
  return pool;
}

void WorkerPool::Push(std::function<void()> job) {
  if (threads_.empty()) {
    job();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void WorkerPool::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
    if (jobs_.empty()) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    ++busy_;
    lock.unlock();
    job();
    job = nullptr;
    lock.lock();
    if (--busy_ == 0 && jobs_.empty()) {
      // A burst of work (decoding, say) is over. What its jobs freed sits in the threads' own
      // allocator arenas, between the results they keep, where it would stay resident for good.
      lock.unlock();
      malloc_trim(0);
      lock.lock();
      idle_.notify_all();
    }
  }
}

void WorkerPool::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
}

}  // namespace engine
