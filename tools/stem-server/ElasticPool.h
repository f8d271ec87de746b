#pragma once
// A task queue that starts a worker whenever every worker is busy, up to a cap, and keeps the
// workers it started until shutdown: idle it costs nothing, and a burst of slow connections
// does not hold up the next one until the cap is reached.
#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class ElasticPool final : public httplib::TaskQueue {
 public:
  explicit ElasticPool(std::size_t maxWorkers) : max_(maxWorkers) {}
  ~ElasticPool() override { shutdown(); }

  void enqueue(std::function<void()> fn) override;
  void shutdown() override;

 private:
  void Work();

  const std::size_t max_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> workers_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};
