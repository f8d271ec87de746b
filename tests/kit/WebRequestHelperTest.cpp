// The web helper against the stem server's echo on loopback, plus a raw listener where the
// order of the header lines on the wire matters.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "StemServer.h"
#include "engine/net/HttpSystem.h"
#include "engine/testing/TestHost.h"
#include "kit/core/WebRequestHelper.h"

namespace {

// Percent-encodes what is not an unreserved URL character, so that a JSON body can travel in a
// query: '{' becomes %7B. The loop takes unsigned bytes because a negative char is undefined for
// isalnum and would print as more than two hex digits.
std::string UrlEncode(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      // Room for the percent sign, two digits and the closing null.
      char buffer[4];
      std::snprintf(buffer, sizeof buffer, "%%%02X", c);
      out += buffer;
    }
  }
  return out;
}

// A loopback socket that takes one request, keeps its raw bytes and answers 200 "{}".
class RawListener {
 public:
  RawListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd_, 1);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~RawListener() {
    // The thread uses fd_ and raw_, so it has to end before either goes, and destroying a
    // std::thread that is still joinable ends the program. After ServeOne a request must really
    // come, or this join waits in accept.
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  int port() const { return port_; }
  // The socket already listens, so a client may connect before the thread reaches accept.
  void ServeOne() {
    thread_ = std::thread([this] {
      const int client = ::accept(fd_, nullptr, nullptr);
      if (client < 0) return;
      char buffer[4096];
      // One recv may bring part of the headers, or the headers without the body. Reading goes on
      // until the blank line is there and the body is whole; the first test also keeps
      // BodyComplete from running before there is a blank line to find.
      while (raw_.find("\r\n\r\n") == std::string::npos || !BodyComplete()) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        raw_.append(buffer, static_cast<size_t>(n));
      }
      // Content-Length matches the two bytes of "{}", and Connection: close tells the client not
      // to reuse a socket that is closed right after.
      const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
      ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(client);
    });
  }
  // Valid once the request has completed on the client side.
  std::string Raw() {
    // Joining first means that the thread has finished writing raw_ before it is read here.
    if (thread_.joinable()) thread_.join();
    return raw_;
  }

 private:
  // Needs the blank line to be in raw_ already. With that line at offset 100 and a length of 7,
  // the request is whole at 100 + 4 + 7 = 111 bytes. A request without the header, or with that
  // text first appearing after the blank line, counts as having no body.
  bool BodyComplete() const {
    const size_t end = raw_.find("\r\n\r\n");
    const size_t at = raw_.find("Content-Length: ");
    if (at == std::string::npos || at > end) return true;
    // 16 is the length of "Content-Length: ", and stoul stops at the carriage return after the
    // digits.
    return raw_.size() >= end + 4 + std::stoul(raw_.substr(at + 16));
  }
  int fd_ = -1;
  int port_ = 0;
  std::string raw_;
  std::thread thread_;
};

class WebRequestHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StemServerOptions options;
    options.root = host_.dataDir();
    // Makes the server answer /echo with the request it received, or with the status and reply
    // named in the query.
    options.echo = true;
    options.log = [](const std::string&) {};
    server_ = std::make_unique<StemServer>(options);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
    http_ = host_.engine().AddSystem(std::make_unique<engine::HttpSystem>());
  }

  std::string Url(const std::string& pathAndQuery) const { return server_->BaseUrl() + pathAndQuery; }

  // Frames on real time until the task is done: the answer comes from another thread.
  // Hands the task back, since only the caller holds it once the request is done.
  std::shared_ptr<WebTask> Await(std::shared_ptr<WebTask> task) {
    // A limit in real time, so that a lost answer fails the test instead of hanging it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task->IsCompleted() && std::chrono::steady_clock::now() < until) {
      // Waits a short while for network activity, then steps a frame so that the engine can act on
      // what arrived.
      http_->Wait(std::chrono::milliseconds(5));
      host_.Step();
    }
    EXPECT_TRUE(task->IsCompleted());
    return task;
  }

  // Compares the whole line, so a message with a prefix or anything added to it does not count.
  int ErrorLinesExactly(const std::string& text) {
    int n = 0;
    for (const auto& line : host_.log().Lines()) n += line.level == engine::LogLevel::Error && line.text == text;
    return n;
  }

  // Declared first so it goes last: the client's pooled connection closes before the server
  // stops, or stopping would wait out the keep-alive.
  std::unique_ptr<StemServer> server_;
  engine::TestHost host_;
  // Owned by the engine; set again for each test in SetUp.
  engine::HttpSystem* http_ = nullptr;
};

}  // namespace

TEST_F(WebRequestHelperTest, RequestsCarryTheirMethodHeadersAndBody) {
  struct Case {
    const char* method;
    std::function<std::shared_ptr<WebTask>(const std::string&)> send;
    const char* authorization;  // null: none sent
    const char* contentType;
    std::string body;
    const char* completeLine;
  };
  // The é takes two bytes in UTF-8, so a body measured in characters would arrive one byte short.
  const std::string json = R"({"name":"Café","n":1})";
  const std::vector<Case> cases = {
      {"GET", [](const std::string& u) { return WebRequestHelper::Get(u, "tok-1"); }, "bearer tok-1", nullptr, "",
       "GET complete!"},
      {"POST", [&](const std::string& u) { return WebRequestHelper::Post(u, json); }, nullptr, "application/json", json,
       "POST complete!"},
      {"PUT", [&](const std::string& u) { return WebRequestHelper::Put(u, "tok-2", json); }, "bearer tok-2",
       "application/json", json, "PUT complete!"},
      {"GET", [](const std::string& u) { return WebRequestHelper::DownloadImage(u); }, nullptr, nullptr, "",
       "Download img complete!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.completeLine);
    host_.log().Clear();
    const auto handle = Await(c.send(Url("/echo")));
    // The handle stays in its own variable because it may be the last owner, and a reference taken
    // straight from Await's result would dangle.
    const WebTask& task = *handle;
    // Three outcomes are kept apart here: a faulted task, a result with an error, and a result
    // with data. A success must be the last of them.
    ASSERT_FALSE(task.IsFaulted()) << task.Exception();
    EXPECT_FALSE(task.Result().error);
    ASSERT_TRUE(task.Result().data);
    const auto echo = nlohmann::json::parse(*task.Result().data);
    EXPECT_EQ(echo["method"], c.method);
    EXPECT_EQ(echo["path"], "/echo");
    EXPECT_EQ(echo["body"], c.body);
    const auto& headers = echo["headers"];
    if (c.authorization) EXPECT_EQ(headers.value("Authorization", ""), c.authorization);
    else EXPECT_FALSE(headers.contains("Authorization"));
    if (c.contentType) EXPECT_EQ(headers.value("Content-Type", ""), c.contentType);
    else EXPECT_FALSE(headers.contains("Content-Type"));
    EXPECT_EQ(host_.log().Count(engine::LogLevel::Info, c.completeLine), 1);
  }
}

TEST_F(WebRequestHelperTest, ErrorStatusComesBackAsTheParsedBody) {
  const std::string body = R"({"error":"x","message":"m","statusCode":"401"})";
  // The query tells the echo which status and body to answer with. The body is encoded because its
  // quotes and braces do not belong in a URL.
  const auto handle = Await(WebRequestHelper::Get(Url("/echo?status=401&reply=" + UrlEncode(body)), "tok"));
  const WebTask& task = *handle;
  ASSERT_FALSE(task.IsFaulted()) << task.Exception();
  EXPECT_FALSE(task.Result().data);
  ASSERT_TRUE(task.Result().error);
  EXPECT_EQ(task.Result().error->error, "x");
  EXPECT_EQ(task.Result().error->message, "m");
  EXPECT_EQ(task.Result().error->statusCode, "401");
  // The log gets the message field by itself, not the whole body.
  EXPECT_EQ(ErrorLinesExactly("m"), 1);
  EXPECT_EQ(host_.log().Count("GET complete!"), 0);
}

TEST_F(WebRequestHelperTest, ErrorBodyThatIsNotJsonFaultsTheTask) {
  // The server does answer, but "oops" cannot be parsed into an error, so the task faults where
  // the 401 above gave a filled-in error.
  const auto handle = Await(WebRequestHelper::Post(Url("/echo?status=500&reply=oops"), "{}"));
  const WebTask& task = *handle;
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_FALSE(task.Result().data);
  EXPECT_EQ(host_.log().Count("POST complete!"), 0);
}

TEST_F(WebRequestHelperTest, PutSendsContentTypeBeforeAuthorization) {
  // The echo's headers come back as a JSON object, which nlohmann sorts by name, so the order they
  // were sent in can be seen just in the raw bytes.
  RawListener listener;
  listener.ServeOne();
  const std::string url = "http://127.0.0.1:" + std::to_string(listener.port()) + "/items/7";
  const auto handle = Await(WebRequestHelper::Put(url, "tok", R"({"a":1})"));
  const WebTask& task = *handle;
  ASSERT_FALSE(task.IsFaulted()) << task.Exception();
  const std::string raw = listener.Raw();
  // The line breaks on both sides make this match a whole header line and not part of a longer
  // one.
  const size_t contentType = raw.find("\r\nContent-Type: application/json\r\n");
  const size_t authorization = raw.find("\r\nAuthorization: bearer tok\r\n");
  ASSERT_NE(contentType, std::string::npos) << raw;
  ASSERT_NE(authorization, std::string::npos) << raw;
  EXPECT_LT(contentType, authorization) << raw;
  // rfind from position 0 can match just at the start, so this checks the request line.
  EXPECT_EQ(raw.rfind("PUT /items/7 ", 0), 0u) << raw;
  // The body is 7 bytes long and must be the very end of the request.
  EXPECT_EQ(raw.substr(raw.size() - 7), R"({"a":1})");
}

TEST_F(WebRequestHelperTest, NetworkFailureComesBackInError) {
  int port = 0;
  {
    RawListener closed;  // bound and released again: nothing listens there afterwards
    // ServeOne is not called, so there is no thread to join and the closing brace just closes the
    // socket.
    port = closed.port();
  }
  host_.log().Clear();
  const auto handle = Await(WebRequestHelper::Get("http://127.0.0.1:" + std::to_string(port) + "/echo", "tok"));
  const WebTask& task = *handle;
  ASSERT_FALSE(task.IsFaulted()) << task.Exception();
  EXPECT_FALSE(task.Result().data);
  ASSERT_TRUE(task.Result().error);
  // With no HTTP answer to parse, the helper fills in the error itself: "network" as its kind,
  // status "0" and some message text. The task does not fault, so callers handle this like an
  // error from the server.
  EXPECT_EQ(task.Result().error->error, "network");
  EXPECT_EQ(task.Result().error->statusCode, "0");
  EXPECT_FALSE(task.Result().error->message.empty());
  EXPECT_EQ(ErrorLinesExactly(task.Result().error->message), 1);
  EXPECT_EQ(host_.log().Count("GET complete!"), 0);
}
