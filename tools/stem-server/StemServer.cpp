/*
 * Runs an HTTP server on a background thread and sends files in chunks, with optional failures on
 * the way. Start registers the handlers, binds the port and launches the thread; Stop cuts short
 * the bodies in flight and joins it. ServeFile checks the faults, resolves the path, tests the
 * ranges and hands httplib a provider that reads each chunk when it is wanted. Request threads
 * share options_: mutex_ guards the faults and the log sink, while the root stays unchanged after
 * construction.
 */
#include "StemServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "GuardedServer.h"
#include "StemPaths.h"

namespace {

constexpr char kFaultHeader[] = "X-Stem-Fault";
constexpr std::size_t kChunk = 64 * 1024;
// One tick is a twentieth of a second, which pairs with the division by 20 in ServeFile; change
// both together.
constexpr auto kSlowTick = std::chrono::milliseconds(50);

// Ranges are satisfiable when each starts inside the file (a suffix range must ask for at least
// one byte); answering any other as partial content would announce a length past the file.
bool Satisfiable(const httplib::Ranges& ranges, std::size_t length) {
  // Signed, because httplib marks an absent bound with -1: "bytes=-500" arrives as first -1 and
  // second 500, "bytes=100-" as first 100 and second -1. A request without ranges also passes.
  const auto size = static_cast<ssize_t>(length);
  return std::all_of(ranges.begin(), ranges.end(), [size](const httplib::Range& r) {
    if (r.first < 0) return r.second > 0 && size > 0;
    return r.first < size && (r.second < 0 || r.second >= r.first);
  });
}

std::string ContentTypeFor(const std::filesystem::path& file) {
  const auto ext = file.extension().string();
  if (ext == ".mp3") return "audio/mpeg";
  if (ext == ".wav") return "audio/wav";
  if (ext == ".json") return "application/json";
  if (ext == ".txt") return "text/plain";
  return "application/octet-stream";
}

}  // namespace

StemServer::StemServer(StemServerOptions options)
    : options_(std::move(options)), server_(std::make_unique<GuardedServer>(
          options_.limits, [this](httplib::Request& request) { ClampRanges(request); })) {}

StemServer::~StemServer() { Stop(); }

std::string StemServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void StemServer::SetFaults(StemFaults faults) {
  std::lock_guard lock(mutex_);
  options_.faults = std::move(faults);
}

StemFaults StemServer::faults() const {
  std::lock_guard lock(mutex_);
  return options_.faults;
}

bool StemServer::Start(std::string* error) {
  std::error_code ec;
  if (!std::filesystem::is_directory(options_.root, ec)) {
    if (error) *error = "not a folder: " + options_.root.string();
    return false;
  }
  Route();
  port_ = options_.port == 0 ? server_->bind_to_any_port("127.0.0.1")
                             : (server_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1);
  if (port_ <= 0) {
    if (error) *error = "could not listen on 127.0.0.1:" + std::to_string(options_.port);
    port_ = 0;
    return false;
  }
  server_->WidenBacklog();
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Stop() only reaches a server that is already listening, so wait for that here.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void StemServer::Stop() {
  // Set first so that a body provider gives up at its next chunk; otherwise the join below could
  // wait for a slow body to finish. It is never cleared, so one object serves for a single Start
  // and Stop.
  stopping_ = true;
  if (server_) {
    server_->Abandon();
    server_->stop();
  }
  if (thread_.joinable()) thread_.join();
}

void StemServer::Route() {
  auto serve = [this](const httplib::Request& q, httplib::Response& r) { ServeFile(q, r); };
  // httplib takes the first handler that matches, so /echo has to be registered before the
  // catch-all pattern.
  if (options_.echo) {
    auto echo = [this](const httplib::Request& q, httplib::Response& r) { Echo(q, r); };
    server_->Get("/echo", echo);
    server_->Post("/echo", echo);
    server_->Put("/echo", echo);
  }
  server_->Get("/.*", serve);
  server_->set_logger([this](const httplib::Request& q, const httplib::Response& r) { LogRequest(q, r); });
}

// A range may end past the file (it then ends with the file); left as asked, the partial answer
// would announce bytes the file does not have.
void StemServer::ClampRanges(httplib::Request& request) const {
  if (request.ranges.empty()) return;
  const auto file = ResolveUnderRoot(options_.root, request.path);
  std::error_code ec;
  const auto length = file ? static_cast<ssize_t>(std::filesystem::file_size(*file, ec)) : 0;
  if (!file || ec) return;
  // In a 1000-byte file 900-1999 becomes 900-999. Open ends (-1) and suffix ranges stay as they
  // are, and 2000-2999 becomes 2000-999, which Satisfiable still refuses by its start.
  for (httplib::Range& range : request.ranges)
    if (range.first >= 0 && range.second >= length) range.second = length - 1;
}

void StemServer::ServeFile(const httplib::Request& request, httplib::Response& response) {
  // A copy, so a body already under way keeps the faults it began with when SetFaults is called.
  const StemFaults faults = this->faults();
  if (StemFaults::Matches(faults.fail404, request.path)) {
    response.status = 404;
    response.set_header(kFaultHeader, "404");
    response.set_content("Not Found", "text/plain");
    return;
  }
  if (StemFaults::Matches(faults.fail500, request.path)) {
    response.status = 500;
    response.set_header(kFaultHeader, "500");
    response.set_content("Internal Server Error", "text/plain");
    return;
  }
  const auto file = ResolveUnderRoot(options_.root, request.path);
  if (!file) {
    response.status = 404;
    response.set_content("Not Found", "text/plain");
    return;
  }
  std::error_code ec;
  const auto length = static_cast<std::size_t>(std::filesystem::file_size(*file, ec));
  // Shared, because the provider outlives this call and must be copyable, which a stream is not.
  auto in = std::make_shared<std::ifstream>(*file, std::ios::binary);
  if (ec || !*in) {
    response.status = 500;
    response.set_content("Could not read the file", "text/plain");
    return;
  }
  if (!Satisfiable(request.ranges, length)) {
    response.status = 416;
    response.set_header("Content-Range", "bytes */" + std::to_string(length));
    return;
  }
  const bool drop = StemFaults::Matches(faults.dropMidBody, request.path);
  const int64_t rate = faults.slowBodyBytesPerSecond;
  // Dropping sends the headers with the whole length, then half the body, then hangs up.
  const std::size_t cutAt = drop ? length / 2 : length;
  if (drop || rate > 0) response.set_header(kFaultHeader, drop ? (rate > 0 ? "drop,slow" : "drop") : "slow");
  // Bytes per tick: a rate of 100000 gives 5000. At least 1, since a rate below 20 would round to
  // 0 and the body would never advance.
  const std::size_t chunk = rate > 0 ? std::max<std::size_t>(1, static_cast<std::size_t>(rate) / 20) : kChunk;
  response.set_content_provider(
      length, ContentTypeFor(*file),
      [this, in, cutAt, chunk, rate](std::size_t offset, std::size_t wanted, httplib::DataSink& sink) {
        if (stopping_ || offset >= cutAt) return false;  // false closes the connection
        // For a 1001-byte file with a drop, cutAt is 500, so the last chunk ends there and the
        // next call returns false.
        const std::size_t count = std::min({wanted, chunk, cutAt - offset});
        std::string buffer(count, '\0');
        in->seekg(static_cast<std::streamoff>(offset));
        in->read(buffer.data(), static_cast<std::streamsize>(count));
        if (in->gcount() != static_cast<std::streamsize>(count)) return false;
        if (rate > 0) std::this_thread::sleep_for(kSlowTick);
        return sink.write(buffer.data(), count);
      });
}

void StemServer::Echo(const httplib::Request& request, httplib::Response& response) {
  if (request.has_param("status")) {
    const int status = std::atoi(request.get_param_value("status").c_str());
    // atoi gives 0 for text that is not a number, so that ends as 400 too.
    response.status = (status >= 100 && status <= 599) ? status : 400;
  }
  if (request.has_param("location")) response.set_header("Location", request.get_param_value("location"));
  if (request.has_param("reply")) {
    response.set_content(request.get_param_value("reply"), "application/json");
    return;
  }
  nlohmann::json headers = nlohmann::json::object();
  for (const auto& [name, value] : request.headers) headers[name] = value;
  const nlohmann::json echo = {
      {"method", request.method}, {"path", request.path}, {"headers", headers}, {"body", request.body}};
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
  response.set_content(echo.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
}

void StemServer::LogRequest(const httplib::Request& request, const httplib::Response& response) {
  std::ostringstream line;
  line << request.method << ' ' << request.path << ' ' << response.status;
  // This is the announced length, so a dropped body is not logged as shorter.
  if (response.has_header("Content-Length")) line << ' ' << response.get_header_value("Content-Length") << " bytes";
  if (response.has_header(kFaultHeader)) line << " [fault " << response.get_header_value(kFaultHeader) << ']';
  WriteLog(line.str());
}

void StemServer::WriteLog(const std::string& line) {
  // The sink runs with the mutex held, which keeps lines from mixing, but it must not call
  // faults() or SetFaults on this server: the mutex is not recursive.
  std::lock_guard lock(mutex_);
  if (options_.log) {
    options_.log(line);
  } else {
    std::cout << line << std::endl;
  }
}
