/*
 * Queues jobs for worker threads and, on shutdown, lets them empty the queue before joining them.
 */
#include "ElasticPool.h"

void ElasticPool::enqueue(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  jobs_.push_back(std::move(fn));
  // A woken worker counts as idle until it gets the lock, but its job is still queued too: one
  // idle worker and two jobs start another thread.
  if (idle_ < jobs_.size() && workers_.size() < max_) workers_.emplace_back([this] { Work(); });
  wake_.notify_one();
}

void ElasticPool::shutdown() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : workers_)
    if (t.joinable()) t.join();
}

void ElasticPool::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    --idle_;
    if (jobs_.empty()) return;  // stopping, and nothing left to finish
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}
