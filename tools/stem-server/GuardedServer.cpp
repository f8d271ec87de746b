/*
 * Serves each connection through a stream that measures the request while httplib reads it.
 * process_and_close_socket wraps the socket in a GuardedStream and hands it to process_request;
 * the stream, or the callback that sees the finished head, records a Refusal when a limit is
 * passed. From then on reads and writes by httplib fail, and the matching fixed answer goes out
 * through Send before the socket is closed. The abandoned flag, shared by the server and its
 * streams, ends waits early.
 */
#include "GuardedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ElasticPool.h"

namespace {

using Clock = std::chrono::steady_clock;
// Waits are cut into slices so that a server being stopped is noticed promptly.
constexpr auto kSlice = std::chrono::milliseconds(100);

enum class Refusal { None, TooSlow, HeadTooLarge, BodyTooLarge };

// One connection's socket as httplib reads and writes it, counting what arrives against the
// limits. Once a request is refused, what httplib would still answer is dropped: the refusal
// gets its own answer.
class GuardedStream final : public httplib::Stream {
 public:
  // The deadline is set once, when a worker takes up the connection, so a client cannot extend it
  // by sending a byte now and then.
  GuardedStream(int sock, const RequestLimits& limits, const std::atomic<bool>& abandoned)
      : sock_(sock), limits_(limits), abandoned_(abandoned), deadline_(Clock::now() + limits.arrival) {}

  Refusal refusal() const { return refusal_; }
  void Refuse(Refusal why) { refusal_ = why; }

  // Buffered bytes have already left the kernel, so poll would not report them; they have to be
  // checked first.
  bool is_readable() const override { return pos_ < end_ || WaitToRead(); }
  bool is_writable() const override { return refusal_ == Refusal::None && Wait(POLLOUT, Clock::now() + limits_.write); }

  ssize_t read(char* ptr, size_t size) override {
    if (refusal_ != Refusal::None || (pos_ == end_ && !Fill())) return -1;
    const std::size_t n = std::min(size, end_ - pos_);
    // Counted before copying, so bytes that pass a limit never reach httplib.
    if (!Count(buffer_.data() + pos_, n)) return -1;
    std::memcpy(ptr, buffer_.data() + pos_, n);
    pos_ += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (refusal_ != Refusal::None || abandoned_) return -1;
    return Send(ptr, size);
  }

  // Unlike write, this ignores the refusal, since the refusal's own answer has to get through. The
  // write limit starts afresh for each wait, so a long answer may take longer in total as long as
  // the client keeps reading.
  ssize_t Send(const char* ptr, size_t size) {
    std::size_t sent = 0;
    while (sent < size) {
      if (!Wait(POLLOUT, Clock::now() + limits_.write)) return -1;
      // Without MSG_NOSIGNAL, sending to a client that has gone could raise SIGPIPE and end the
      // process.
      const ssize_t n = ::send(sock_, ptr + sent, size - sent, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return -1;
      sent += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(sent);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(::getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(::getsockname, ip, port); }
  socket_t socket() const override { return sock_; }

 private:
  bool Wait(short events, Clock::time_point until) const {
    while (!abandoned_) {
      // Rounding up keeps a last fraction of a millisecond from counting as expired.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
      if (left.count() <= 0) return false;
      pollfd p{sock_, events, 0};
      // With 250 ms left, this polls for up to 100, 100 and then 50 ms, checking abandoned_ in
      // between.
      const int ready = ::poll(&p, 1, static_cast<int>(std::min(left, std::chrono::milliseconds(kSlice)).count()));
      if (ready > 0) return true;
      if (ready < 0 && errno != EINTR) return false;
    }
    return false;
  }

  bool WaitToRead() const {
    if (Wait(POLLIN, deadline_)) return true;
    // A server being stopped is not the client's delay, so abandoning records no refusal.
    if (!abandoned_ && refusal_ == Refusal::None) refusal_ = Refusal::TooSlow;
    return false;
  }

  // Overwrites the buffer from its start, so it may be called only when everything in it has been
  // read.
  bool Fill() {
    if (!WaitToRead()) return false;
    ssize_t n;
    do n = ::recv(sock_, buffer_.data(), buffer_.size(), 0);
    while (n < 0 && errno == EINTR);
    // Zero means the client closed its side; no refusal is recorded, so no answer is sent for it.
    if (n <= 0) return false;
    pos_ = 0;
    end_ = static_cast<std::size_t>(n);
    return true;
  }

  // Follows the head line by line until its blank line; false once it passes a limit.
  bool Count(const char* bytes, std::size_t n) {
    // Once the head is done the loop no longer runs, so body bytes are not counted here.
    for (std::size_t i = 0; i < n && !headDone_; ++i) {
      ++headBytes_;
      if (bytes[i] == '\n') {
        // Carriage returns do not add to the length, so a blank line is found whether it ends in
        // "\r\n" or "\n".
        headDone_ = lineLength_ == 0;
        ++lines_;
        lineLength_ = 0;
      } else if (bytes[i] != '\r') {
        ++lineLength_;
      }
      // The request line and the blank line are not header lines.
      if (headBytes_ > limits_.headBytes || lines_ > limits_.headerLines + 2) {
        refusal_ = Refusal::HeadTooLarge;
        return false;
      }
    }
    return true;
  }

  template <class Getter>
  void Address(Getter getter, std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    ip.clear();
    port = 0;
    // For anything but IPv4 the caller gets an empty address and port 0.
    if (getter(sock_, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.ss_family != AF_INET) return;
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    ip = text;
    port = ntohs(v4.sin_port);
  }

  int sock_;
  const RequestLimits& limits_;
  const std::atomic<bool>& abandoned_;
  Clock::time_point deadline_;
  std::array<char, 4096> buffer_{};
  // The unread bytes are those from pos_ up to, but not including, end_.
  std::size_t pos_ = 0, end_ = 0;
  bool headDone_ = false;
  std::size_t headBytes_ = 0, lines_ = 0, lineLength_ = 0;
  // Mutable because the const is_readable can be the call that runs out of time.
  mutable Refusal refusal_ = Refusal::None;
};

const char* RefusalAnswer(Refusal refusal) {
  if (refusal == Refusal::TooSlow)
    return "HTTP/1.1 408 Request Timeout\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
  if (refusal == Refusal::BodyTooLarge)
    return "HTTP/1.1 413 Payload Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
  return "HTTP/1.1 431 Request Header Fields Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
}

}  // namespace

GuardedServer::GuardedServer(RequestLimits limits, Prepare prepare) : limits_(limits), prepare_(std::move(prepare)) {
  set_payload_max_length(limits_.bodyBytes);
  const std::size_t workers = limits_.workers;
  // The factory copies the worker count, and httplib takes ownership of the queue it returns.
  new_task_queue = [workers] { return new ElasticPool(workers); };
}

void GuardedServer::WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

bool GuardedServer::process_and_close_socket(socket_t sock) {
  bool ok = false;
  {
    GuardedStream stream(sock, limits_, abandoned_);
    bool closed = false;
    ok = process_request(stream, true, closed, [this, &stream](httplib::Request& request) {
      // Refused before a byte of it is read: the library would read an oversized body to its end.
      const std::string length = request.get_header_value("Content-Length");
      // A length too big for the type comes back as the largest value, so it is refused as well.
      if (!length.empty() && std::strtoull(length.c_str(), nullptr, 10) > limits_.bodyBytes)
        stream.Refuse(Refusal::BodyTooLarge);
      if (prepare_) prepare_(request);
    });
    // This must follow process_request, when httplib has finished with the stream and the refusal
    // is final.
    if (stream.refusal() != Refusal::None && !abandoned_) {
      const std::string answer = RefusalAnswer(stream.refusal());
      stream.Send(answer.data(), answer.size());
    }
  }
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return ok;
}
