#pragma once
// The HTTP server with limits on what one client may send or hold: a request must arrive
// whole within a time limit, its head within a count of header lines and bytes, its body
// within a size. A request over a limit is answered with its status (408, 413, 431) and its
// connection closed. Each connection carries one request and gets a worker of its own, up to a
// cap, so a few slow clients cannot keep everyone else waiting.
#include <httplib.h>

#include <atomic>
#include <functional>

#include "RequestLimits.h"

class GuardedServer final : public httplib::Server {
 public:
  // Sees each request once its head is read, before it is routed.
  using Prepare = std::function<void(httplib::Request&)>;
  explicit GuardedServer(RequestLimits limits = {}, Prepare prepare = {});
  // After binding: the library listens with a queue of five, so a burst of connections would
  // wait for the client's retry of its handshake.
  void WidenBacklog();
  // Called before stop(): requests being read or answered give up at once.
  void Abandon() { abandoned_ = true; }

 private:
  bool process_and_close_socket(socket_t sock) override;

  RequestLimits limits_;
  Prepare prepare_;
  std::atomic<bool> abandoned_{false};
};
