#pragma once
// A small asynchronous HTTP helper for JSON back-ends over the engine's HttpSystem. Each call
// hands back a task that completes on the main thread with a ResponseData: the body text, or
// the parsed error body when the server answered with an error status, or the transport's error
// text (error "network") when no usable answer came. An error body that is not JSON of the
// expected shape faults the task instead.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct ErrorResponseData {
  std::string error;
  std::string message;
  std::string statusCode;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ErrorResponseData, error, message, statusCode)

struct ResponseData {
  std::optional<std::string> data;  // the body text (for an image, its bytes)
  std::optional<ErrorResponseData> error;
};

enum class HTTPStatus { OK = 200, BadRequest = 400, Unauthorized = 401, Forbidden = 403, NotFound = 404, InternalServerError = 500 };

class WebTask {
 public:
  bool IsCompleted() const { return completed_; }
  bool IsFaulted() const { return !exception_.empty(); }
  const ResponseData& Result() const { return result_; }
  const std::string& Exception() const { return exception_; }
  // Runs at once when already complete.
  void ContinueWith(std::function<void(const WebTask&)> continuation);

  void Complete(ResponseData result);
  void Fault(std::string message);

 private:
  void Finish();
  bool completed_ = false;
  ResponseData result_;
  std::string exception_;
  std::vector<std::function<void(const WebTask&)>> continuations_;
};

class WebRequestHelper {
 public:
  static std::shared_ptr<WebTask> Get(const std::string& uri, const std::string& token);
  static std::shared_ptr<WebTask> Post(const std::string& uri, const std::string& data);
  static std::shared_ptr<WebTask> Put(const std::string& uri, const std::string& token, const std::string& data);
  static std::shared_ptr<WebTask> DownloadImage(const std::string& imageUrl);
  // Throws nlohmann's exception when the text is not JSON of that shape.
  static ErrorResponseData ParseError(const std::string& rawError);
};
