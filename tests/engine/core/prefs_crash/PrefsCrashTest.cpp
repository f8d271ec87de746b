// A process that saves in a loop is killed at random moments; after every kill the store on
// disk must hold one whole state: with a wait after each save the last or the one-before-last,
// with saves handed to the writer thread one at least as new as the last one waited for.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace {

namespace fs = std::filesystem;

struct Child {
  pid_t pid = -1;
  int reports = -1;  // read end of the pipe the writer reports flushed counters on
};

Child StartWriter(const fs::path& file, const char* mode) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {};
  pid_t pid = ::fork();
  if (pid == 0) {
    int out = ::dup(fds[1]);  // without close-on-exec
    std::string fd = std::to_string(out);
    execl(PREFS_CRASH_WRITER, PREFS_CRASH_WRITER, file.c_str(), fd.c_str(), mode, static_cast<char*>(nullptr));
    _exit(127);
  }
  ::close(fds[1]);
  return {pid, fds[0]};
}

// The last counter the writer reported before it died (`fallback` when it reported no more).
int LastReported(int fd, int fallback) {
  int32_t value = 0;
  int last = fallback;
  while (::read(fd, &value, sizeof value) == sizeof value) last = value;
  return last;
}

struct Mode {
  const char* name;
  int rounds;
  bool exact;  // the file holds the last reported state or the one after it
};

void PrintTo(const Mode& mode, std::ostream* os) { *os << mode.name; }

class PrefsCrash : public testing::TestWithParam<Mode> {};

TEST_P(PrefsCrash, KilledWriterLeavesAWholeRecentState) {
  const Mode mode = GetParam();
  char pattern[] = "/tmp/studio-crash-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path folder = pattern;
  const fs::path file = folder / "prefs.json";

  const unsigned seed = 20260101;
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(0, 20'000);
  const int kRounds = mode.rounds;
  int confirmed = 0;  // the highest counter known to be flushed

  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed));
    Child child = StartWriter(file, mode.name);
    ASSERT_GT(child.pid, 0);
    // Let it reach its saving loop, so the kill lands among flushes rather than at start-up.
    int32_t first = 0;
    ASSERT_EQ(::read(child.reports, &first, sizeof first), static_cast<ssize_t>(sizeof first));
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with status " << status;
    const int reported = LastReported(child.reports, first);
    ::close(child.reports);

    engine::LogCapture log;
    engine::Preferences store(file);
    ASSERT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    const int n = store.GetInt("counter", -1);  // never nothing: it has flushed before
    // The writer may have finished one more flush than it managed to report; saves not waited
    // for may have reached the disk too.
    if (mode.exact)
      ASSERT_TRUE(n == reported || n == reported + 1) << "read " << n << ", last reported " << reported;
    else
      ASSERT_GE(n, reported);
    ASSERT_GT(n, confirmed);
    ASSERT_EQ(store.GetInt("counterCopy", -1), n);
    ASSERT_EQ(store.GetString("counterText"), std::to_string(n));
    ASSERT_EQ(store.GetFloat("counterFloat", -1), static_cast<float>(n));
    ASSERT_EQ(store.GetString("pad"), std::string(static_cast<size_t>(n * 37 % 20000), static_cast<char>('a' + n % 26)));
    confirmed = n;
  }
  for (const auto& e : fs::directory_iterator(folder))
    EXPECT_EQ(e.path().filename().string().find(".bad"), std::string::npos) << e.path();
  fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Saving, PrefsCrash,
                         testing::Values(Mode{"flush", 400, true}, Mode{"save", 150, false}),
                         [](const testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

}  // namespace
