#pragma once
// Web and local-file requests for the game loop: libcurl's multi interface, advanced without
// blocking once per frame (before Update, so a frame's code sees results that arrived since the
// last one). Every request's callback runs exactly once, on the main thread, inside Poll.
// Requests still running when the system shuts down are dropped without their callbacks.
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/HttpTransfer.h"

namespace engine {

class HttpSystem final : public EngineSystem {
 public:
  using Callback = HttpTransfer::Callback;

  HttpSystem();
  ~HttpSystem() override;
  HttpSystem(const HttpSystem&) = delete;
  HttpSystem& operator=(const HttpSystem&) = delete;

  // Starts a request. One that may not be sent (scheme, destination name, header) is done at
  // once with its error; its callback, like every other, runs in the next Poll.
  std::shared_ptr<HttpTransfer> Send(HttpRequest request, Callback onDone = {});
  std::shared_ptr<HttpTransfer> Get(std::string url, Callback onDone = {});
  std::shared_ptr<HttpTransfer> Download(std::string url, std::filesystem::path folder, std::string name,
                                         Callback onDone = {});

  // Moves every transfer on, then runs the callbacks of those that finished.
  void Poll();
  // Sleeps until a transfer has something to do or `limit` passes (test waits, idle loops).
  void Wait(std::chrono::milliseconds limit);

  std::size_t activeCount() const { return active_.size(); }

  void DispatchInput() override { Poll(); }
  void OnQuit() override { AbandonAll(); }

 private:
  friend class HttpTransfer;
  void Cancel(HttpTransfer& transfer);
  void Detach(HttpTransfer& transfer);
  void CollectFinished();
  void RunCallbacks();
  void AbandonAll();

  void* multi_ = nullptr;  // CURLM*
  std::vector<std::shared_ptr<HttpTransfer>> active_;
  std::vector<std::shared_ptr<HttpTransfer>> finished_;  // waiting for their callbacks
  bool polling_ = false;
};

}  // namespace engine
