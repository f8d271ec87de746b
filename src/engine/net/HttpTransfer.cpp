/*
 * Carries one request from its checks to its callback on top of a curl easy handle. Prepare
 * validates the request, opens the download file and sets up the handle; while curl runs,
 * WriteThunk and ProgressThunk feed body bytes and counters back into the object. Finish, Fail or
 * Abandon then settles the response and sets done_, and RunCallback hands that response to the
 * caller. The handle keeps raw pointers to this object, its error buffer, body and header list, so
 * all of them must outlive the transfer.
 */
#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/DownloadFile.h"
#include "engine/net/HttpSystem.h"
#include "engine/net/UrlScheme.h"

namespace engine {


namespace {

// A download's failed answer (a 404 page) is kept for the caller, but only this much of it.
constexpr std::size_t kMaxErrorBody = 64 * 1024;

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Header names compare without regard to case, so "content-type" matches. The casts matter:
// std::tolower is undefined for negative char values.
bool SameHeaderName(const std::string& a, const char* b) {
  const std::string_view bv(b);
  return a.size() == bv.size() &&
         std::equal(a.begin(), a.end(), bv.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A negative duration becomes 0, which curl takes as no limit for the total timeout and as its
// built-in default for the connect timeout.
long Milliseconds(std::chrono::milliseconds ms) { return static_cast<long>(std::max<int64_t>(0, ms.count())); }

}  // namespace

HttpTransfer::HttpTransfer(HttpSystem* owner, HttpRequest request, Callback callback)
    : owner_(owner), request_(std::move(request)), callback_(std::move(callback)) {}

// The easy handle goes first because it still points at the header list.
HttpTransfer::~HttpTransfer() {
  if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
  if (headerList_) curl_slist_free_all(static_cast<curl_slist*>(headerList_));
}

// 50 of 200 bytes gives 0.25, while a 404 with half its page received gives 0. Testing expected_
// <= 0 covers both the unknown size (-1) and a division by zero; the cap holds the value at 1 if
// more arrives than was announced.
float HttpTransfer::progress() const {
  if (done_ && response_.ok()) return 1.0f;
  const bool errorAnswer = answerStatus_ != 0 && (answerStatus_ < 200 || answerStatus_ >= 300);
  if (expected_ <= 0 || errorAnswer) return 0.0f;
  return static_cast<float>(std::min<double>(1.0, static_cast<double>(received_) / static_cast<double>(expected_)));
}

void HttpTransfer::Cancel() {
  if (done_) return;
  if (owner_) {
    owner_->Cancel(*this);
  } else {
    Abandon("Request cancelled");
  }
}

std::string HttpTransfer::Check() const {
  const std::string scheme = UrlScheme(request_.url);
  if (scheme.empty()) return "Refused address without a scheme: " + request_.url;
  if (!IsAllowedScheme(scheme)) {
    return "Refused scheme \"" + scheme + "\" (only http, https and file are allowed): " + request_.url;
  }
  if (scheme == "file" && request_.method != HttpMethod::Get) {
    return std::string("Refused ") + HttpMethodName(request_.method) + " to a file:// address: " + request_.url;
  }
  // A line break would end the header early and turn the rest into another header; a colon in the
  // name would move the split between name and value.
  for (const auto& [name, value] : request_.headers) {
    if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
      return "Refused malformed header \"" + name + "\"";
    }
  }
  return {};
}

// A false return leaves done_ set and easy_ null. The file is made before the handle, so a failed
// curl_easy_init relies on Fail to discard it.
bool HttpTransfer::Prepare() {
  // curl may write up to CURL_ERROR_SIZE bytes into errorBuffer_, whose size the header states as
  // a plain number.
  static_assert(kErrorBufferSize >= CURL_ERROR_SIZE);
  if (auto refusal = Check(); !refusal.empty()) {
    Fail(std::move(refusal));
    return false;
  }
  if (request_.downloadToFile) {
    std::string error;
    file_ = DownloadFile::Create(request_.destinationFolder, request_.destinationName, error);
    if (!file_) {
      Fail(std::move(error));
      return false;
    }
  }
  CURL* easy = curl_easy_init();
  if (!easy) {
    Fail("Could not create a transfer");
    return false;
  }
  easy_ = easy;
  curl_easy_setopt(easy, CURLOPT_URL, request_.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");  // never from web to disk
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // other threads (audio) must not see SIGPIPE games
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_.data());
  // Lets CURLINFO_PRIVATE lead from a bare easy handle back to this transfer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::WriteThunk);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  // Progress reports are off by default; without this ProgressThunk would not be called.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::ProgressThunk);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request_.connectTimeout));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request_.totalTimeout));
  if (request_.stallTimeout.count() > 0) {
    // Rounded up to whole seconds: 1500 ms becomes 2 and 1 ms becomes 1. Rounding down would turn
    // the latter into 0, which switches the stall check off.
    const long seconds = static_cast<long>((request_.stallTimeout.count() + 999) / 1000);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, seconds);
  }

  bool hasContentType = false;
  curl_slist* list = nullptr;
  for (const auto& [name, value] : request_.headers) {
    hasContentType = hasContentType || SameHeaderName(name, "Content-Type");
    // "Name;" is curl's way to send a header with an empty value ("Name:" would remove it).
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    // curl copies the text, so the temporary line may go out of scope.
    list = curl_slist_append(list, line.c_str());
  }
  if (request_.method != HttpMethod::Get) {
    // No content type the caller did not ask for, and no 100-continue round trip.
    if (!hasContentType) list = curl_slist_append(list, "Content-Type:");
    // curl does not copy the body, so request_.body must stay unchanged until the transfer ends.
    // The explicit size sends bodies with zero bytes whole. POSTFIELDS selects POST, and for Put
    // only the verb is replaced.
    list = curl_slist_append(list, "Expect:");
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request_.body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    if (request_.method == HttpMethod::Put) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
  }
  headerList_ = list;
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
  return true;
}

// Decided at the first body bytes, when the status is known, and then kept for the whole body.
// With a file, 200 selects the file and 404 memory; without one it is memory whatever the status.
bool HttpTransfer::BodyGoesToFile() {
  if (bodyTarget_ == 0) {
    long status = 0;
    curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &status);
    const bool good = status == 0 || (status >= 200 && status < 300);  // 0: file://
    bodyTarget_ = (file_ && good) ? 1 : 2;
  }
  return bodyTarget_ == 1;
}

// curl takes any return value other than `size` as a failure and ends the transfer. delivered_
// counts bytes before they are stored, so it includes those cut from a long error page.
std::size_t HttpTransfer::OnBody(const char* data, std::size_t size) {
  delivered_ += static_cast<int64_t>(size);
  if (BodyGoesToFile()) {
    if (!file_->Write(data, size)) {
      writeError_ = "Could not write the download to " + file_->temporary().string();
      return 0;  // makes curl stop with a write error
    }
  } else if (!file_ || response_.body.size() < kMaxErrorBody) {
    // With 60000 bytes kept and 10000 arriving, room is 5536: that much is appended, yet the full
    // 10000 is returned so the transfer goes on.
    const std::size_t room = file_ ? kMaxErrorBody - response_.body.size() : size;
    response_.body.append(data, std::min(size, room));
  }
  return size;
}

std::size_t HttpTransfer::WriteThunk(char* data, std::size_t size, std::size_t count, void* self) {
  return static_cast<HttpTransfer*>(self)->OnBody(data, size * count);
}

// curl passes a total of 0 while the size is unknown, stored here as -1. A nonzero return would
// abort the transfer.
int HttpTransfer::ProgressThunk(void* self, int64_t dlTotal, int64_t dlNow, int64_t, int64_t) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  curl_easy_getinfo(static_cast<CURL*>(transfer->easy_), CURLINFO_RESPONSE_CODE, &transfer->answerStatus_);
  transfer->received_ = dlNow;
  transfer->expected_ = dlTotal > 0 ? dlTotal : -1;
  return 0;
}

// The most specific text wins: writeError_ names the file where curl would only report a write
// error, then comes curl's own detail, then the generic text for the code. The buffer starts
// zeroed, so an unused one reads as empty.
std::string HttpTransfer::DescribeCurlError(int curlCode) const {
  if (!writeError_.empty()) return writeError_;
  std::string detail(errorBuffer_.data());
  while (!detail.empty() && (detail.back() == '\n' || detail.back() == '\r')) detail.pop_back();
  return detail.empty() ? curl_easy_strerror(static_cast<CURLcode>(curlCode)) : detail;
}

std::string HttpTransfer::CheckCompleteAnswer() const {
  const long status = response_.status;
  if (status != 0 && (status < 200 || status >= 300)) return "HTTP error " + std::to_string(status);
  // curl already fails a short body against Content-Length; this guards the bookkeeping.
  if (expected_ >= 0 && delivered_ != expected_) {
    return "Incomplete body: " + std::to_string(delivered_) + " of " + std::to_string(expected_) + " bytes";
  }
  return {};
}

// The final status and sizes are read from the handle first, because CheckCompleteAnswer depends
// on them and the last progress report may be older.
void HttpTransfer::Finish(int curlCode) {
  CURL* easy = static_cast<CURL*>(easy_);
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response_.status);
  answerStatus_ = response_.status;
  curl_off_t length = -1;
  if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0) {
    expected_ = length;
  }
  curl_off_t size = 0;
  if (curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &size) == CURLE_OK) received_ = size;

  std::string error = curlCode == CURLE_OK ? CheckCompleteAnswer() : DescribeCurlError(curlCode);
  if (file_) {
    // Commit is tried only for an error-free answer. If it fails, the file is discarded as after
    // any other error, and `error` moves into the response only afterwards so that Commit's
    // message is included.
    if (error.empty() && file_->Commit(error)) {
      response_.file = file_->destination();
    } else {
      file_->Discard();
    }
    file_.reset();
  }
  response_.error = std::move(error);
  done_ = true;
  if (!response_.ok()) {
    Log::Warning(std::string(HttpMethodName(request_.method)) + " " + request_.url + " failed: " + response_.error);
  }
}

// Settles a request without a result from curl, as for Prepare's refusals. Unlike Abandon it logs
// a warning and keeps owner_.
void HttpTransfer::Fail(std::string error) {
  if (file_) file_->Discard();
  file_.reset();
  response_.error = std::move(error);
  done_ = true;
  Log::Warning(std::string(HttpMethodName(request_.method)) + " " + request_.url + " failed: " + response_.error);
}

// Clears owner_ so that a handle the caller still holds keeps no pointer to a system that may be
// destroyed. The curl handle stays until the destructor.
void HttpTransfer::Abandon(std::string error) {
  if (file_) file_->Discard();
  file_.reset();
  response_.error = std::move(error);
  done_ = true;
  owner_ = nullptr;
}

// Moving the callback out first means it runs at most once, and its captures are released on
// return. Exceptions end here, so they cannot reach the code that runs the callbacks.
void HttpTransfer::RunCallback() {
  Callback callback = std::move(callback_);
  callback_ = nullptr;  // a callback that holds its own handle must not keep itself alive
  if (!callback) return;
  try {
    callback(response_);
  } catch (const std::exception& e) {
    Log::Error("HTTP completion callback for " + request_.url + " threw: " + e.what());
  } catch (...) {
    Log::Error("HTTP completion callback for " + request_.url + " threw");
  }
}

}  // namespace engine
