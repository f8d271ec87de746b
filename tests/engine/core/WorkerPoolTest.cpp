// The pool that decoding runs on: every job once, never more threads than it was given, and
// the jobs still waiting are done before it goes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "engine/core/WorkerPool.h"

namespace {

TEST(WorkerPool, RunsEveryJobOnceOnAtMostItsThreads) {
  std::atomic<int> running{0}, mostAtOnce{0}, done{0};
  std::vector<std::future<int>> results;
  {
    engine::WorkerPool pool(3);
    EXPECT_EQ(pool.threads(), 3);
    for (int i = 0; i < 60; ++i)
      results.push_back(pool.Run([&, i] {
        const int now = ++running;
        for (int seen = mostAtOnce; now > seen && !mostAtOnce.compare_exchange_weak(seen, now);) {}
        volatile int spin = 0;
        for (int k = 0; k < 20000; ++k) spin = spin + k;
        --running;
        ++done;
        return i * i;
      }));
    EXPECT_EQ(results[7].get(), 49);
  }  // the rest are finished before the pool is gone
  EXPECT_EQ(done, 60);
  EXPECT_LE(mostAtOnce, 3);
  for (int i = 0; i < 60; ++i) {
    if (i == 7) continue;
    EXPECT_EQ(results[static_cast<size_t>(i)].get(), i * i);
  }
}

// Slow jobs still running are waited for as well as those queued.
TEST(WorkerPool, WaitIdleReturnsOnceEveryJobHasRun) {
  engine::WorkerPool pool(2);
  std::atomic<int> done{0};
  std::vector<std::future<void>> results;
  for (int i = 0; i < 6; ++i)
    results.push_back(pool.Run([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ++done;
    }));
  pool.WaitIdle();
  EXPECT_EQ(done, 6);
  for (auto& r : results) EXPECT_EQ(r.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  pool.WaitIdle();  // nothing handed over: at once
}

TEST(WorkerPool, WithoutThreadsAJobRunsAtOnce) {
  engine::WorkerPool pool(0);
  std::future<int> result = pool.Run([] { return 5; });
  EXPECT_EQ(result.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  EXPECT_EQ(result.get(), 5);
}

}  // namespace
