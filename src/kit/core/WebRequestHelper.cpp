/*
 * Each public call builds a request and passes it to Send, which returns a WebTask at once and
 * settles it from the response callback. Error statuses, transport failures and good bodies all
 * complete the task with a ResponseData; an exception while the response is handled faults it.
 * Complete and Fault both end in Finish, which runs the waiting continuations.
 */
#include "kit/core/WebRequestHelper.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/net/HttpSystem.h"
#include "kit/core/Development.h"
#include "kit/core/JsonHelper.h"

namespace {

// A request that got no usable answer has no error body to parse: the transport's own account
// stands in for one, so it comes back in `error` like any other failure.
ErrorResponseData NetworkError(const engine::HttpResponse& response) {
  ErrorResponseData error{"network", response.error, std::to_string(response.status)};
  Development::Log(error.message, LOG_ERROR);
  return error;
}

std::shared_ptr<WebTask> Send(engine::HttpRequest request, std::string completeLine) {
  auto task = std::make_shared<WebTask>();
  engine::Engine* current = engine::Engine::Current();
  engine::HttpSystem* http = current ? current->Get<engine::HttpSystem>() : nullptr;
  if (!http) {
    // The task is already faulted when the caller gets it, so a later ContinueWith runs at once.
    task->Fault("no HTTP system in this engine");
    return task;
  }
  // The callback holds its own reference to the task, which keeps it alive even if the caller
  // drops theirs.
  http->Send(std::move(request), [task, completeLine](const engine::HttpResponse& response) {
    try {
      ResponseData result;
      // Tested before ok(), so a 404 has its body parsed as the server's error and is not reported
      // as a network failure.
      if (response.status >= 400) {
        result.error = WebRequestHelper::ParseError(response.body);
      } else if (!response.ok()) {
        result.error = NetworkError(response);
      } else {
        Development::Log(completeLine, LOG_INFO);
        result.data = response.body;
      }
      task->Complete(std::move(result));
    } catch (const std::exception& e) {
      task->Fault(e.what());
    }
  });
  return task;
}

}  // namespace

void WebTask::ContinueWith(std::function<void(const WebTask&)> continuation) {
  if (!continuation) return;
  if (completed_) {
    continuation(*this);
    return;
  }
  continuations_.push_back(std::move(continuation));
}

void WebTask::Complete(ResponseData result) {
  result_ = std::move(result);
  Finish();
}

void WebTask::Fault(std::string message) {
  // IsFaulted tests for a non-empty message, so an empty one must be replaced or the fault would
  // not show.
  exception_ = message.empty() ? "unknown exception" : std::move(message);
  Finish();
}

void WebTask::Finish() {
  // Set before the continuations run, so one that calls ContinueWith again is served at once and
  // not queued on a list that has already been taken.
  completed_ = true;
  // Moving the list out leaves the member empty, so no continuation is run from it twice.
  auto pending = std::move(continuations_);
  for (auto& c : pending) c(*this);
}

std::shared_ptr<WebTask> WebRequestHelper::Get(const std::string& uri, const std::string& token) {
  auto request = engine::HttpRequest::Get(uri);
  request.Header("Authorization", "bearer " + token);
  return Send(std::move(request), "GET complete!");
}

// Unlike Get and Put, this sends no Authorization header.
std::shared_ptr<WebTask> WebRequestHelper::Post(const std::string& uri, const std::string& data) {
  return Send(engine::HttpRequest::Post(uri, data, "application/json"), "POST complete!");
}

std::shared_ptr<WebTask> WebRequestHelper::Put(const std::string& uri, const std::string& token, const std::string& data) {
  auto request = engine::HttpRequest::Put(uri, data, "application/json");
  request.Header("Authorization", "bearer " + token);
  return Send(std::move(request), "PUT complete!");
}

std::shared_ptr<WebTask> WebRequestHelper::DownloadImage(const std::string& imageUrl) {
  return Send(engine::HttpRequest::Get(imageUrl), "Download img complete!");
}

ErrorResponseData WebRequestHelper::ParseError(const std::string& rawError) {
  ErrorResponseData parsed = JsonHelper::FromJsonToObject<ErrorResponseData>(rawError);
  Development::Log(parsed.message, LOG_ERROR);
  return parsed;
}
