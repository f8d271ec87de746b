// Downloads into the data folder: whole files appear only on success, never half a file.
#include <gmock/gmock.h>

#include "NetFixture.h"
#include "engine/core/Log.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Each test asks a test server for the same stem, with faults set to slow, cut or refuse the
// answer, then checks the response, the callback count and what lies in the folder. Download and
// Send return a transfer at once; Poll moves it on and is the only place callbacks run, and Finish
// drives it to its end. The bytes collect in a temporary beside the destination, which gets the
// real name only when the transfer succeeds.
TEST_F(NetFixture, GoodDownloadRisesToOneAndLandsWhole) {
  server->SetFaults({.slowBodyBytesPerSecond = 1500 * 1000});  // ~0.2 s, so progress is seen moving
  int calls = 0;
  engine::HttpResponse seen;
  auto transfer = http->Download(Url("/song2_1.mp3"), downloads, "song2_1.mp3", [&](const engine::HttpResponse& r) {
    ++calls;
    seen = r;
  });
  std::vector<float> progress;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The deadline keeps a stuck transfer from hanging the run; the assertion after the loop then
  // reports it.
  while (!transfer->done() && std::chrono::steady_clock::now() < deadline) {
    http->Wait(std::chrono::milliseconds(20));
    http->Poll();
    progress.push_back(transfer->progress());
    // Asked again because the Poll just above may have finished the transfer, and then the file
    // rightly exists.
    if (!transfer->done()) {
      EXPECT_THAT(Listing(downloads), ::testing::SizeIs(1)) << "only the hidden temporary, never the file";
      EXPECT_FALSE(fs::exists(downloads / "song2_1.mp3"));
    }
  }
  // One more poll after the end, to show that the callback does not run a second time.
  http->Poll();

  ASSERT_TRUE(transfer->done());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(seen.ok()) << seen.error;
  EXPECT_EQ(seen.status, 200);
  EXPECT_EQ(seen.file, downloads / "song2_1.mp3");
  // The bytes went to the file, so none are kept in memory.
  EXPECT_TRUE(seen.body.empty());
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 1; }));
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(transfer->bytesExpected(), static_cast<int64_t>(kStemSize));
  EXPECT_THAT(Listing(downloads), ElementsAre("song2_1.mp3"));  // and no temporary beside it
  // Compared inside EXPECT_TRUE so that a mismatch does not print the whole binary content.
  EXPECT_TRUE(ReadFile(downloads / "song2_1.mp3") == stem);
}

// One way for a download to fail, with what the response must then say. An HTTP status alone does
// not mean success: the dropped and the timed out case both end with 200 and an error.
struct FailedDownloadCase {
  const char* name;
  StemFaults faults;
  // Zero in all cases but TimedOut; those still have to fail with their own error.
  std::chrono::milliseconds totalTimeout;
  // Stays at what the server answered, even when the body broke off afterwards.
  long status;
  const char* errorFragment;
};

// WithParamInterface adds only the parameter, since NetFixture already brings the test base class.
class FailedDownload : public NetFixture, public ::testing::WithParamInterface<FailedDownloadCase> {};

TEST_P(FailedDownload, GivesErrorTextAndLeavesNoFile) {
  const auto& c = GetParam();
  server->SetFaults(c.faults);
  // Has to exist before the request is sent, so that the warning counted at the end is caught.
  engine::LogCapture log;
  int calls = 0;
  // Built by hand rather than through Download, because the time limit is set on the request.
  auto request = engine::HttpRequest::Get(Url("/song2_1.mp3")).DownloadTo(downloads, "song2_1.mp3");
  request.totalTimeout = c.totalTimeout;
  auto transfer = http->Send(request, [&](const engine::HttpResponse&) { ++calls; });
  Finish(*transfer);

  const auto& response = transfer->response();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(response.ok());
  EXPECT_THAT(response.error, HasSubstr(c.errorFragment));
  EXPECT_EQ(response.status, c.status);
  EXPECT_TRUE(response.file.empty());
  EXPECT_LT(transfer->progress(), 1.0f);
  EXPECT_THAT(Listing(downloads), IsEmpty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "song2_1.mp3 failed"), 1);
}

// In TimedOut, 20000 bytes a second for 300 ms lets through about 6000 bytes, far less than the
// stem, so the limit strikes in the middle of the body.
INSTANTIATE_TEST_SUITE_P(
    Faults, FailedDownload,
    ::testing::Values(
        FailedDownloadCase{"NotFound", {.fail404 = {"*_1.mp3"}}, {}, 404, "404"},
        FailedDownloadCase{"ServerError", {.fail500 = {"song2_*"}}, {}, 500, "500"},
        FailedDownloadCase{"DroppedMidBody", {.dropMidBody = {"/song2_1.mp3"}}, {}, 200, "150000"},
        FailedDownloadCase{"TimedOut", {.slowBodyBytesPerSecond = 20000}, std::chrono::milliseconds(300), 200,
                           "timed out"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetFixture, FailedAnswerKeepsItsBodyForTheCaller) {
  server->SetFaults({.fail404 = {"*"}});
  auto download = http->Download(Url("/song2_1.mp3"), downloads, "song2_1.mp3");
  auto get = http->Get(Url("/song2_1.mp3"));
  Finish(*download);
  Finish(*get);
  // An error body goes into the response even when a file was asked for, so the caller can read
  // the reason and no file is made of it.
  EXPECT_EQ(download->response().body, "Not Found");
  EXPECT_EQ(get->response().body, "Not Found");
  EXPECT_EQ(get->response().error, "HTTP error 404");
}

TEST_F(NetFixture, FailureKeepsTheOlderFileAndSuccessReplacesIt) {
  WriteFile(downloads / "song2_1.mp3", "older stem");
  server->SetFaults({.dropMidBody = {"*"}});
  auto dropped = http->Download(Url("/song2_1.mp3"), downloads, "song2_1.mp3");
  Finish(*dropped);
  ASSERT_FALSE(dropped->response().ok());
  // The broken transfer wrote only to its temporary, so the older content is untouched.
  EXPECT_EQ(ReadFile(downloads / "song2_1.mp3"), "older stem");

  server->SetFaults({});
  auto good = http->Download(Url("/song2_1.mp3"), downloads, "song2_1.mp3");
  Finish(*good);
  ASSERT_TRUE(good->response().ok()) << good->response().error;
  EXPECT_TRUE(ReadFile(downloads / "song2_1.mp3") == stem);
  EXPECT_THAT(Listing(downloads), ElementsAre("song2_1.mp3"));
}

TEST_F(NetFixture, TwoDownloadsOfOneFileBothLandWhole) {
  auto first = http->Download(Url("/song2_1.mp3"), downloads, "stem.mp3");
  // Started before the first has finished, with the same destination: the two must not disturb
  // each other's partial data, and whichever ends last replaces an identical file.
  auto second = http->Download(Url("/song2_1.mp3"), downloads, "stem.mp3");
  Finish(*first);
  Finish(*second);
  EXPECT_TRUE(first->response().ok() && second->response().ok());
  EXPECT_THAT(Listing(downloads), ElementsAre("stem.mp3"));
  EXPECT_TRUE(ReadFile(downloads / "stem.mp3") == stem);
}

TEST_F(NetFixture, UnsafeDestinationIsRefusedBeforeAnythingIsSent) {
  // One level down, so that "../song.mp3" would land in downloads and show up in the listing at
  // the end.
  const fs::path inner = downloads / "data";
  fs::create_directories(inner);
  for (const char* name : {"", ".", "..", "../song.mp3", "/tmp/song.mp3", "sub/song.mp3", "sub\\song.mp3",
                           "c:song.mp3", "line\nbreak.mp3"}) {
    SCOPED_TRACE(std::string("name \"") + name + "\"");
    int calls = 0;
    auto transfer = http->Download(Url("/song2_1.mp3"), inner, name, [&](const engine::HttpResponse&) { ++calls; });
    // Refusal is immediate and needs no poll, but its callback still waits for one.
    EXPECT_TRUE(transfer->done());
    EXPECT_THAT(transfer->response().error, HasSubstr("Refused destination file name"));
    http->Poll();
    EXPECT_EQ(calls, 1);
  }
  auto missingFolder = http->Download(Url("/song2_1.mp3"), downloads / "absent", "song.mp3");
  EXPECT_THAT(missingFolder->response().error, HasSubstr("does not exist"));

  EXPECT_THAT(Listing(downloads), ElementsAre("data"));
  EXPECT_THAT(Listing(inner), IsEmpty());
  EXPECT_THAT(ServerLog(), IsEmpty());
}

TEST_F(NetFixture, CancelStopsAtOnceRemovesThePartAndCallsBackOnce) {
  server->SetFaults({.slowBodyBytesPerSecond = 50000});
  int calls = 0;
  std::string error;
  auto transfer = http->Download(Url("/song2_1.mp3"), downloads, "song2_1.mp3", [&](const engine::HttpResponse& r) {
    ++calls;
    error = r.error;
  });
  // Waits for the first bytes, so that the cancel hits a transfer with a partial file on disk.
  ASSERT_TRUE(PollUntil([&] { return transfer->bytesReceived() > 0; }));
  EXPECT_EQ(Listing(downloads).size(), 1u);  // the temporary, hidden name
  transfer->Cancel();
  EXPECT_TRUE(transfer->done());
  EXPECT_THAT(Listing(downloads), IsEmpty());
  EXPECT_EQ(calls, 0) << "callbacks run only inside Poll";
  http->Poll();
  // A second cancel, after the callback has run, must not bring another one.
  transfer->Cancel();
  http->Poll();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(error, "Request cancelled");
  EXPECT_EQ(http->activeCount(), 0u);
}

TEST_F(NetFixture, ShutdownDropsRunningDownloadsWithoutCallbacksOrLeftovers) {
  server->SetFaults({.slowBodyBytesPerSecond = 50000});
  int calls = 0;
  auto transfer = http->Download(Url("/song2_1.mp3"), downloads, "song2_1.mp3", [&](const auto&) { ++calls; });
  http->Poll();
  // The test still holds the transfer, which outlives the system: it has to end as done and
  // failed, with its callback dropped rather than delivered late.
  http->OnQuit();
  http.reset();
  EXPECT_TRUE(transfer->done());
  EXPECT_FALSE(transfer->response().ok());
  EXPECT_EQ(calls, 0);
  EXPECT_THAT(Listing(downloads), IsEmpty());
  transfer->Cancel();  // harmless once the system is gone
}
