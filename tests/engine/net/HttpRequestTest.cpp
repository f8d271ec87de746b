// Requests in memory: what goes out (method, headers, body), what is refused, local files.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "NetFixture.h"

using ::testing::HasSubstr;
using nlohmann::json;

namespace {

json EchoOf(const engine::HttpTransfer& transfer) {
  EXPECT_TRUE(transfer.response().ok()) << transfer.response().error;
  return json::parse(transfer.response().body);
}

}  // namespace

TEST_F(NetFixture, MethodHeadersAndBodyArrive) {
  struct Case {
    engine::HttpRequest request;
    const char* method;
    const char* contentType;  // null: none may be sent
  };
  // The length is given because the literal holds a zero byte; without it the string would end
  // after "a". The line break inside checks that bodies pass through unaltered.
  const std::string binary("a\0b\r\nc", 6);
  // An empty content type means that no such header goes out, with or without a body.
  const std::vector<Case> cases = {
      {engine::HttpRequest::Get(Url("/echo")).Header("Authorization", "bearer t0k"), "GET", nullptr},
      {engine::HttpRequest::Post(Url("/echo"), R"({"score":3})", "application/json"), "POST", "application/json"},
      {engine::HttpRequest::Put(Url("/echo"), R"({"a":1})", "application/json").Header("Authorization", "bearer x"),
       "PUT", "application/json"},
      {engine::HttpRequest::Put(Url("/echo"), binary, ""), "PUT", nullptr},
      {engine::HttpRequest::Post(Url("/echo"), "", ""), "POST", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.request.body);
    auto transfer = http->Send(c.request);
    Finish(*transfer);
    const json echo = EchoOf(*transfer);
    EXPECT_EQ(echo["method"], c.method);
    EXPECT_EQ(echo["body"].get<std::string>(), c.request.body);
    EXPECT_EQ(transfer->response().status, 200);
    const auto& headers = echo["headers"];
    // A header that did not arrive gives "<missing>" instead of an exception, so the failure names
    // it.
    for (const auto& [name, value] : c.request.headers) EXPECT_EQ(headers.value(name, "<missing>"), value) << name;
    if (!c.contentType) {
      EXPECT_FALSE(headers.contains("Content-Type"));
    }
    // Expect would have the client wait for an interim answer before it sends the body.
    EXPECT_FALSE(headers.contains("Expect"));
  }
}

TEST_F(NetFixture, HeaderThatWouldSmuggleAnotherIsRefused) {
  // A line break ends a header, so this value would reach the server as two headers, X-A and X-B.
  auto injected = http->Send(engine::HttpRequest::Get(Url("/echo")).Header("X-A", "1\r\nX-B: 2"));
  EXPECT_TRUE(injected->done());
  EXPECT_THAT(injected->response().error, HasSubstr("malformed header"));
}

TEST_F(NetFixture, ErrorStatusComesBackWithItsBody) {
  // The query tells the server which status and body to answer with.
  auto transfer = http->Get(Url(R"(/echo?status=401&reply={"error":"x","message":"m","statusCode":"401"})"));
  Finish(*transfer);
  EXPECT_EQ(transfer->response().status, 401);
  EXPECT_EQ(transfer->response().error, "HTTP error 401");
  EXPECT_EQ(json::parse(transfer->response().body)["message"], "m");
}

TEST_F(NetFixture, OnlyWebAndFileSchemesAreFetched) {
  // The list also covers a scheme in capitals and an address without any scheme.
  for (const std::string url : {"ftp://127.0.0.1/song.mp3", "gopher://127.0.0.1/1", "FTP://127.0.0.1/x",
                                "dict://127.0.0.1/d", "127.0.0.1/song.mp3", "javascript:alert(1)"}) {
    SCOPED_TRACE(url);
    int calls = 0;
    auto transfer = http->Get(url, [&](const engine::HttpResponse&) { ++calls; });
    EXPECT_TRUE(transfer->done()) << "refused before any poll";
    EXPECT_THAT(transfer->response().error, HasSubstr("Refused"));
    EXPECT_EQ(http->activeCount(), 0u);
    EXPECT_EQ(calls, 0) << "never called back from inside Send";
    http->Poll();
    // The second poll shows that the callback is not repeated.
    http->Poll();
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(NetFixture, RedirectsAreFollowedOnlyToWebAddresses) {
  // The file really exists, so the download below fails because of where the redirect leads and
  // not because nothing is there.
  WriteFile(served / "secret.txt", "local secret");
  auto web = http->Get(Url("/echo?status=302&location=/song2_1.mp3"));
  Finish(*web);
  EXPECT_TRUE(web->response().ok()) << web->response().error;
  EXPECT_TRUE(web->response().body == stem);

  const std::string local = "file://" + (served / "secret.txt").string();
  auto toDisk = http->Download(Url("/echo?status=302&location=" + local), downloads, "secret.txt");
  Finish(*toDisk);
  EXPECT_FALSE(toDisk->response().ok());
  EXPECT_FALSE(fs::exists(downloads / "secret.txt"));
}

TEST_F(NetFixture, FileAddressesReadLocalFiles) {
  const std::string fileUrl = "file://" + (served / "song2_1.mp3").string();
  auto inMemory = http->Get(fileUrl);
  Finish(*inMemory);
  EXPECT_TRUE(inMemory->response().ok()) << inMemory->response().error;
  // No HTTP exchange took place, so there is no status, and success cannot be judged by 200 alone.
  EXPECT_EQ(inMemory->response().status, 0);
  EXPECT_TRUE(inMemory->response().body == stem);
  EXPECT_FLOAT_EQ(inMemory->progress(), 1.0f);

  auto copied = http->Download(fileUrl, downloads, "copy.mp3");
  Finish(*copied);
  EXPECT_TRUE(copied->response().ok()) << copied->response().error;
  EXPECT_TRUE(ReadFile(downloads / "copy.mp3") == stem);

  auto missing = http->Download("file://" + (served / "absent.mp3").string(), downloads, "absent.mp3");
  Finish(*missing);
  EXPECT_FALSE(missing->response().ok());
  EXPECT_FALSE(fs::exists(downloads / "absent.mp3"));

  // Checked without polling: writing to a local file is refused inside Send, and the file keeps
  // its content.
  auto write = http->Send(engine::HttpRequest::Put(fileUrl, "overwrite", "text/plain"));
  EXPECT_THAT(write->response().error, HasSubstr("Refused PUT to a file:// address"));
  EXPECT_TRUE(ReadFile(served / "song2_1.mp3") == stem);
}

TEST_F(NetFixture, NothingListeningGivesErrorText) {
  // The address is made while the server exists; the reset then leaves nothing listening there.
  const std::string url = Url("/song2_1.mp3");
  server.reset();
  auto transfer = http->Get(url);
  Finish(*transfer);
  EXPECT_FALSE(transfer->response().ok());
  // Leaves out the first letter so that both "Connect" and "connect" match.
  EXPECT_THAT(transfer->response().error, HasSubstr("onnect"));
  EXPECT_EQ(transfer->response().status, 0);
}

TEST_F(NetFixture, CallbackMayStartTheNextRequest) {
  // The catalogue load retries from its own completion until a body arrives.
  int attempts = 0;
  std::string body;
  WriteFile(served / "songs.json", "ready");
  server->SetFaults({.fail500 = {"*"}});
  // A named std::function lets the lambda capture itself by reference for the retry. It and the
  // counters must outlive the polling, which ends before this scope does.
  std::function<void(const engine::HttpResponse&)> onDone = [&](const engine::HttpResponse& r) {
    ++attempts;
    // Attempts 1 and 2 get a 500. The faults are cleared during the second callback, before it
    // sends again, so the third attempt succeeds.
    if (attempts == 2) server->SetFaults({});
    if (r.ok()) {
      body = r.body;
    } else {
      // This runs inside Poll, which therefore has to cope with a request being added while it
      // delivers callbacks.
      http->Send(engine::HttpRequest::Get(Url("/songs.json")), onDone);
    }
  };
  http->Get(Url("/songs.json"), onDone);
  ASSERT_TRUE(PollUntil([&] { return !body.empty(); }));
  EXPECT_EQ(body, "ready");
  EXPECT_EQ(attempts, 3);
}
