#pragma once
// One request in flight, made by HttpSystem::Send. The handle stays readable after the request
// is done; dropping it does not stop the request (a download still lands in its file).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

class DownloadFile;
class HttpSystem;

class HttpTransfer {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  bool done() const { return done_; }
  // 0..1 of the wanted body received: 0 while the size is unknown and for an error answer's
  // body (a 404 page is not the file), 1 once finished successfully.
  float progress() const;
  int64_t bytesReceived() const { return received_; }
  int64_t bytesExpected() const { return expected_; }  // -1 while unknown
  const HttpRequest& request() const { return request_; }
  const HttpResponse& response() const { return response_; }

  // Stops at once and removes any partial file; the callback still runs (with an error) in
  // the next poll. Does nothing once done.
  void Cancel();

 private:
  friend class HttpSystem;
  static constexpr std::size_t kErrorBufferSize = 256;  // CURL_ERROR_SIZE

  HttpTransfer(HttpSystem* owner, HttpRequest request, Callback callback);

  // Refuses what must never be sent; empty when the request may go.
  std::string Check() const;
  // Makes the curl handle; false (with the response error set) when it cannot.
  bool Prepare();
  void Finish(int curlCode);
  void Fail(std::string error);
  void Abandon(std::string error);
  void RunCallback();

  std::string DescribeCurlError(int curlCode) const;
  std::string CheckCompleteAnswer() const;
  bool BodyGoesToFile();
  std::size_t OnBody(const char* data, std::size_t size);
  static std::size_t WriteThunk(char* data, std::size_t size, std::size_t count, void* self);
  static int ProgressThunk(void* self, int64_t dlTotal, int64_t dlNow, int64_t ulTotal, int64_t ulNow);

  HttpSystem* owner_;
  HttpRequest request_;
  Callback callback_;
  HttpResponse response_;
  bool done_ = false;

  void* easy_ = nullptr;     // CURL*
  void* headerList_ = nullptr;  // curl_slist*
  std::array<char, kErrorBufferSize> errorBuffer_{};
  std::unique_ptr<DownloadFile> file_;
  int bodyTarget_ = 0;  // 0 undecided, 1 file, 2 memory
  std::string writeError_;
  int64_t received_ = 0;
  int64_t delivered_ = 0;  // body bytes of the final answer handed to OnBody
  int64_t expected_ = -1;
  long answerStatus_ = 0;  // of the answer being received; 0 before one (and for file://)
};

}  // namespace engine
