#pragma once
// Serves the files of one folder over HTTP on 127.0.0.1 only, one log line per request, with
// faults that can be switched on at start or while it runs. GET and HEAD fetch files; with
// `echo` on, any method on /echo answers with what arrived (method, path, headers, body) as
// JSON; "/echo?status=N&reply=TEXT&location=URL" answers status N, with TEXT as the body
// instead and URL as the Location header (for redirect tests). Clients are held to the limits of
// GuardedServer; a range that starts past the end of a file is answered 416.
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "RequestLimits.h"
#include "StemFaults.h"

class GuardedServer;

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

struct StemServerOptions {
  std::filesystem::path root = {};
  int port = 0;  // 0: any free port (read it back from port())
  bool echo = false;
  StemFaults faults = {};
  RequestLimits limits = {};
  std::function<void(const std::string&)> log = {};  // one line per request; null: standard output
};

class StemServer {
 public:
  explicit StemServer(StemServerOptions options);
  ~StemServer();
  StemServer(const StemServer&) = delete;
  StemServer& operator=(const StemServer&) = delete;

  // Binds 127.0.0.1 and serves on a thread of its own. False (with `error`) when it cannot.
  bool Start(std::string* error = nullptr);
  // Stops serving; slow and half-sent bodies are cut short. Called by the destructor.
  void Stop();

  int port() const { return port_; }
  std::string BaseUrl() const;  // "http://127.0.0.1:PORT"

  // Takes effect for requests that arrive afterwards. Safe from any thread.
  void SetFaults(StemFaults faults);
  StemFaults faults() const;

 private:
  void Route();
  void ClampRanges(httplib::Request& request) const;
  void ServeFile(const httplib::Request& request, httplib::Response& response);
  void Echo(const httplib::Request& request, httplib::Response& response);
  void LogRequest(const httplib::Request& request, const httplib::Response& response);
  void WriteLog(const std::string& line);

  StemServerOptions options_;
  std::unique_ptr<GuardedServer> server_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  int port_ = 0;
  mutable std::mutex mutex_;  // faults and the log sink
};
