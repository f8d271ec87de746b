#pragma once
// A fixed set of threads for work that may leave the main thread (decoding, say): no more
// threads than cores however much work is handed over, each job run once, results through
// futures. With no thread to be had, a job runs at once on the caller's thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();  // finishes the jobs handed over, then ends the threads
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // One thread per core (at least one), made on first use, for the life of the process.
  static WorkerPool& Shared();

  template <class F>
  std::future<std::invoke_result_t<F>> Run(F job) {
    using Result = std::invoke_result_t<F>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
    std::future<Result> result = task->get_future();
    Push([task] { (*task)(); });
    return result;
  }
  int threads() const { return static_cast<int>(threads_.size()); }
  // Until every job handed over so far has run: a run that must not depend on how fast the
  // machine's threads are (the economy simulator) waits here before each frame it loads in.
  void WaitIdle();

 private:
  void Push(std::function<void()> job);
  void Work();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  int busy_ = 0;  // jobs running now
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
