// The stem server against clients that misbehave: ranges past the end, heads and bodies over
// the limits, and slow clients. They speak through a raw socket, since an HTTP library would
// not send what they send.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <memory>
#include <string_view>

#include "NetFixture.h"

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// One TCP connection to a loopback port, opened by the constructor and closed by the destructor.
// Copying is deleted because two copies would close the same descriptor; that also rules out
// moving, so a container has to hold these by pointer.
class RawClient {
 public:
  explicit RawClient(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawClient() { ::close(fd_); }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool connected() const { return connected_; }
  // False once the server has stopped taking bytes.
  bool Send(std::string_view bytes) {
    while (!bytes.empty()) {
      // send may take only part of the bytes, so the loop drops what went out and offers the rest.
      // MSG_NOSIGNAL makes a write to a closed connection return an error; without it SIGPIPE
      // would end the whole test process.
      const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }
  // What the server answers, until it closes or `limit` passes.
  std::string Answer(std::chrono::milliseconds limit = 5000ms) {
    std::string out;
    const auto until = std::chrono::steady_clock::now() + limit;
    char buffer[4096];
    for (;;) {
      // The limit covers the whole answer, not each read, so the time left is worked out anew on
      // every round. A server that keeps the connection open makes the call last the full limit.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      pollfd p{fd_, POLLIN, 0};
      // Timeout, error and close all end the same way, with whatever has arrived so far, which may
      // be an empty string.
      if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return out;
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) return out;
      out.append(buffer, static_cast<std::size_t>(n));
    }
  }
  // Nothing has arrived and the connection is still open.
  bool Silent() const {
    pollfd p{fd_, POLLIN, 0};
    // A zero timeout makes poll return at once. A connection closed by the other side also counts
    // as readable, so a result of 0 rules out both data and a close.
    return ::poll(&p, 1, 0) == 0;
  }

 private:
  int fd_;
  bool connected_ = false;
};

class StemAbuse : public NetFixture {
 protected:
  // A second server on the same folder with its own limits.
  std::unique_ptr<StemServer> Limited(RequestLimits limits) {
    StemServerOptions options;
    options.root = served;
    options.echo = true;
    options.limits = limits;
    // Keeps this server's lines out of the fixture's serverLog.
    options.log = [](const std::string&) {};
    auto limited = std::make_unique<StemServer>(options);
    std::string error;
    // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that returns
    // a value.
    EXPECT_TRUE(limited->Start(&error)) << error;
    return limited;
  }
  // The blank line that ends the head follows `extra` directly, so each header in it has to bring
  // its own CRLF.
  static std::string Get(const std::string& path, const std::string& extra = "") {
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "\r\n";
  }
  // Port 0 stands for the fixture's server. The result of Send is ignored because a server may
  // refuse a request before it has read all of it; the answer is what the tests judge.
  std::string Ask(const std::string& request, int port = 0) {
    RawClient client(port ? port : server->port());
    EXPECT_TRUE(client.connected());
    client.Send(request);
    return client.Answer();
  }
};

TEST_F(StemAbuse, RangesPastTheEndAreUnsatisfiableAndOthersStayPartial) {
  struct Case {
    const char* range;
    const char* status;
    const char* header;
  };
  // The file has 300000 bytes, so 299999 is the last offset and a range starting at 300000 is the
  // first that can't be met. A range that only ends too far is clipped: 299995 to 299999 leaves 5
  // bytes. "-4" asks for the last four.
  const Case cases[] = {
      {"bytes=999999999-", "416", "Content-Range: bytes */300000"},
      {"bytes=300000-", "416", "Content-Range: bytes */300000"},
      {"bytes=300000-300010", "416", "Content-Range: bytes */300000"},
      {"bytes=0-9", "206", "Content-Length: 10"},
      {"bytes=299990-", "206", "Content-Length: 10"},
      {"bytes=299995-999999999", "206", "Content-Length: 5"},
      {"bytes=-4", "206", "Content-Length: 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    const std::string answer = Ask(Get("/song2_1.mp3", std::string("Range: ") + c.range + "\r\n"));
    EXPECT_THAT(answer, StartsWith(std::string("HTTP/1.1 ") + c.status));
    EXPECT_THAT(answer, HasSubstr(c.header));
  }
}

TEST_F(StemAbuse, HeadsAndBodiesOverTheLimitsAreRefusedAndTheServerGoesOn) {
  // Varies count and length apart, so each limit is met on its own: 2000 short lines come to about
  // 49 KB, while 20 lines of 8000 pass 160 KB. Get adds the Host line, so 99 lines from here make
  // exactly a hundred.
  auto lines = [](int count, std::size_t length) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "X-Line-" + std::to_string(i) + ": " + std::string(length, 'v') + "\r\n";
    return out;
  };
  struct Case {
    const char* name;
    std::string request;
    const char* status;
  };
  const Case cases[] = {
      {"a hundred header lines", Get("/song2_1.mp3", lines(99, 10)), "200"},
      {"too many header lines", Get("/song2_1.mp3", lines(2000, 10)), "431"},
      {"a head over its size", Get("/song2_1.mp3", lines(20, 8000)), "431"},
      {"a body over its size", "POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: 52428800\r\n\r\n", "413"},
      {"a small body", "POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\nhi", "200"},
  };
  // Each case opens a new connection to the same server, so the 200 for the small body, after
  // three refusals, shows that it still serves. The body over its size is only announced, never
  // sent, so the 413 has to come from Content-Length alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(Ask(c.request), StartsWith(std::string("HTTP/1.1 ") + c.status));
  }
}

TEST_F(StemAbuse, SlowClientsAreCutOffAndDoNotHoldUpOthers) {
  RequestLimits patient;
  // Sixty seconds keeps the slow heads from timing out during the checks, and 64 workers against
  // 40 held connections leave room for the ordinary request.
  patient.arrival = 60s;
  patient.workers = 64;
  auto limited = Limited(patient);
  // More connections than the pool of a fixed size had, each holding a head that never ends.
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 40; ++i) {
    slow.push_back(std::make_unique<RawClient>(limited->port()));
    ASSERT_TRUE(slow.back()->Send("GET /song2_1.mp3 HTTP/1.1\r\nHost: x"));
  }
  EXPECT_THAT(Ask(Get("/song2_1.mp3"), limited->port()), StartsWith("HTTP/1.1 200"));
  // Neither answered nor closed while the other request was served.
  for (auto& client : slow) EXPECT_TRUE(client->Silent());

  RequestLimits brisk;
  brisk.arrival = 200ms;
  auto strict = Limited(brisk);
  // One request stops inside its head, the other has a whole head but sends 3 of the 10 body bytes
  // it announced. Both have to end in 408, well within the five seconds Answer waits.
  for (const char* partial : {"GET /song2_1.mp3 HTTP/1.1\r\nHost: x", "POST /echo HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc"}) {
    SCOPED_TRACE(partial);
    RawClient client(strict->port());
    client.Send(partial);
    EXPECT_THAT(client.Answer(), StartsWith("HTTP/1.1 408"));
  }
}

}  // namespace
