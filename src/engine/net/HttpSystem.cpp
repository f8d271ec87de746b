/*
 * Drives HTTP transfers through one libcurl multi handle, moving them forward whenever Poll is
 * called. Send puts a prepared transfer in active_, or straight into finished_ when it cannot
 * start. Poll shifts completed transfers from active_ to finished_ and then runs the callbacks of
 * that list. Cancel also only queues its transfer there, so callbacks wait for a Poll, while
 * shutdown empties both lists without running the queued ones.
 */
#include "engine/net/HttpSystem.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

void InitCurlOnce() {
  static std::once_flag once;
  // Global initialisation belongs to the process, so several HttpSystem objects share this one
  // call.
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log::Error("libcurl failed to initialise");
  });
}

}  // namespace

HttpSystem::HttpSystem() {
  InitCurlOnce();
  multi_ = curl_multi_init();
  if (!multi_) Log::Error("Could not create the HTTP transfer set");
}

HttpSystem::~HttpSystem() {
  // Transfers must leave the multi handle before it is cleaned up.
  AbandonAll();
  if (multi_) curl_multi_cleanup(Multi(multi_));
}

std::shared_ptr<HttpTransfer> HttpSystem::Send(HttpRequest request, Callback onDone) {
  std::shared_ptr<HttpTransfer> transfer(new HttpTransfer(this, std::move(request), std::move(onDone)));
  if (!transfer->Prepare()) {
    // A request that fails early takes the same route as a finished one, so its callback does not
    // run inside Send.
    finished_.push_back(transfer);
    return transfer;
  }
  if (!multi_ || curl_multi_add_handle(Multi(multi_), static_cast<CURL*>(transfer->easy_)) != CURLM_OK) {
    transfer->Fail("Could not start the transfer");
    finished_.push_back(transfer);
    return transfer;
  }
  active_.push_back(transfer);
  return transfer;
}

std::shared_ptr<HttpTransfer> HttpSystem::Get(std::string url, Callback onDone) {
  return Send(HttpRequest::Get(std::move(url)), std::move(onDone));
}

std::shared_ptr<HttpTransfer> HttpSystem::Download(std::string url, std::filesystem::path folder,
                                                   std::string name, Callback onDone) {
  return Send(HttpRequest::Get(std::move(url)).DownloadTo(std::move(folder), std::move(name)),
              std::move(onDone));
}

void HttpSystem::Poll() {
  if (polling_) return;  // a callback that polls again must not run callbacks inside callbacks
  polling_ = true;
  if (multi_ && !active_.empty()) {
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    CollectFinished();
  }
  RunCallbacks();
  polling_ = false;
}

void HttpSystem::Wait(std::chrono::milliseconds limit) {
  // Finished transfers already await their callbacks, so sleeping here would only delay them. With
  // nothing active there is nothing to wait for.
  if (!multi_ || active_.empty() || !finished_.empty()) return;
  curl_multi_poll(Multi(multi_), nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

void HttpSystem::CollectFinished() {
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    HttpTransfer* raw = nullptr;
    // The pointer serves only as a key to find the owning entry in active_.
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
    const CURLcode code = message->data.result;  // read before the handle leaves the set
    auto it = std::find_if(active_.begin(), active_.end(), [raw](const auto& t) { return t.get() == raw; });
    if (it == active_.end()) continue;
    // This copy keeps the transfer alive while Detach erases its entry from active_.
    auto transfer = *it;
    Detach(*transfer);
    transfer->Finish(code);
    finished_.push_back(std::move(transfer));
  }
}

void HttpSystem::RunCallbacks() {
  // Callbacks may send new requests or cancel others; those land in the lists for next time.
  auto ready = std::move(finished_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before callbacks
  // add to it.
  finished_.clear();
  for (auto& transfer : ready) transfer->RunCallback();
}

void HttpSystem::Detach(HttpTransfer& transfer) {
  if (multi_ && transfer.easy_) curl_multi_remove_handle(Multi(multi_), static_cast<CURL*>(transfer.easy_));
  auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& t) { return t.get() == &transfer; });
  if (it != active_.end()) active_.erase(it);
}

void HttpSystem::Cancel(HttpTransfer& transfer) {
  auto it = std::find_if(active_.begin(), active_.end(), [&](const auto& t) { return t.get() == &transfer; });
  // Only a running transfer can be cancelled; one that has already finished keeps its outcome.
  if (it == active_.end()) return;
  // active_ may hold the last reference, and the transfer is still needed after Detach.
  auto keep = *it;
  Detach(transfer);
  transfer.Abandon("Request cancelled");
  finished_.push_back(std::move(keep));
}

void HttpSystem::AbandonAll() {
  for (auto& transfer : active_) {
    // Removed directly rather than through Detach, which would erase from active_ during this
    // loop.
    if (multi_) curl_multi_remove_handle(Multi(multi_), static_cast<CURL*>(transfer->easy_));
    transfer->Abandon("Request dropped: the HTTP system shut down");
  }
  active_.clear();
  // Callers may still hold these transfers, so their pointer back to this system is cleared before
  // it dangles.
  for (auto& transfer : finished_) transfer->owner_ = nullptr;
  finished_.clear();
}

}  // namespace engine
