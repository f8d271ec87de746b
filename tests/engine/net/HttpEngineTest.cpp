// The HTTP system inside the game loop: polled by the engine, read from routines per fixed
// step the way the stem downloads read it, dropped cleanly when the app quits.
#include <gmock/gmock.h>

#include "NetFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/net/HttpWait.h"
#include "engine/testing/TestHost.h"

using ::testing::Each;
using ::testing::Le;

namespace {

// A test host is given the HTTP system through its setup hook, so the engine's own ticks do the
// polling. A component's routine starts a download, notes its progress once per fixed step and
// resumes until the transfer is done. One test follows that to the stored file; the other restarts
// the host in the middle of a download and looks for what is left in the data folder.
engine::TestHostOptions WithHttp() {
  engine::TestHostOptions options;
  options.setup = [](engine::Engine& e) { e.AddSystem(std::make_unique<engine::HttpSystem>()); };
  return options;
}

// Reports whole percents while the stem downloads, capped at 99 until it is stored, then 100.
class StemFetcher : public engine::Component {
 public:
  std::vector<int> reports;
  int callbacks = 0;
  // Set when the callback comes after the first frame has been counted, thus from the running
  // loop.
  bool callbackDuringTick = false;

  // The address is taken by value because a coroutine keeps its own copy across suspensions; a
  // reference to the caller's temporary string would dangle after the first wait.
  engine::Routine Fetch(std::string url) {
    auto* http = engine().Get<engine::HttpSystem>();
    auto transfer = http->Download(url, engine().dataDir(), "song2_1.mp3", [this](const engine::HttpResponse&) {
      ++callbacks;
      callbackDuringTick = engine().time().frameCount > 0;
    });
    while (!transfer->done()) {
      // The cast cuts off the fraction: a progress of 0.456 is reported as 45.
      reports.push_back(std::min(99, static_cast<int>(transfer->progress() * 100)));
      co_await engine::NextFixedStep{};
    }
    // A failed transfer never reports 100, so a test waiting for that value runs into its time
    // limit.
    if (transfer->response().ok()) reports.push_back(100);
  }
};

// Matches both the temporary and the finished file, and leaves out anything else in the data
// folder.
std::vector<std::string> PartFiles(const fs::path& folder) {
  std::vector<std::string> parts;
  for (const auto& name : Listing(folder)) {
    if (name.find(".part") != std::string::npos || name.find("song2_1") != std::string::npos) parts.push_back(name);
  }
  return parts;
}

}  // namespace

TEST_F(NetFixture, RoutineSeesProgressPerFixedStepThenTheFile) {
  server->SetFaults({.slowBodyBytesPerSecond = 1500 * 1000});
  engine::TestHost host(WithHttp());
  auto* fetcher = host.scene().CreateObject("Fetcher")->AddComponent<StemFetcher>();
  fetcher->StartRoutine(fetcher->Fetch(Url("/song2_1.mp3")));

  ASSERT_TRUE(engine::TickUntil(
      host.engine(), [&] { return !fetcher->reports.empty() && fetcher->reports.back() == 100; },
      std::chrono::seconds(10)));
  const auto& reports = fetcher->reports;
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
  // The last report is left out, being the 100 waited for above; that wait also ensures that the
  // list is not empty here.
  EXPECT_THAT(std::vector<int>(reports.begin(), reports.end() - 1), Each(Le(99)));
  EXPECT_GT(std::count_if(reports.begin(), reports.end(), [](int p) { return p > 0 && p < 100; }), 0);
  EXPECT_EQ(fetcher->callbacks, 1);
  EXPECT_TRUE(fetcher->callbackDuringTick);
  EXPECT_TRUE(ReadFile(host.dataDir() / "song2_1.mp3") == stem);
}

TEST_F(NetFixture, QuittingTheAppDropsRunningDownloadsWithoutLeftovers) {
  server->SetFaults({.slowBodyBytesPerSecond = 20000});
  engine::TestHost host(WithHttp());
  // Keeps the folder so that it can be inspected after the restart, which is why the test removes
  // it itself at the end.
  host.KeepDataDir();
  int callbacks = 0;
  auto transfer = host.engine().Get<engine::HttpSystem>()->Download(
      Url("/song2_1.mp3"), host.dataDir(), "song2_1.mp3", [&](const auto&) { ++callbacks; });
  engine::TickUntil(host.engine(), [&] { return transfer->bytesReceived() > 0; }, std::chrono::seconds(5));
  ASSERT_EQ(PartFiles(host.dataDir()).size(), 1u);

  host.Restart();
  EXPECT_TRUE(transfer->done());
  EXPECT_EQ(callbacks, 0);
  EXPECT_THAT(PartFiles(host.dataDir()), ::testing::IsEmpty());
  std::error_code ec;
  // The overload with an error code does not throw if the removal fails.
  fs::remove_all(host.dataDir(), ec);
}
