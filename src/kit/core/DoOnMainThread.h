#pragma once
// The main-thread action queue: QueueOnMainThread may be called from any thread (callbacks of
// outside client libraries); the service runs the actions on the main thread every frame, in
// the order they came, those queued while draining included.
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Component.h"

class DoOnMainThread : public engine::Component {
 public:
  static void QueueOnMainThread(std::function<void()> action);
  static size_t PendingCount();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static bool TakeOne(std::function<void()>& action);
  static inline std::mutex lock_;
  static inline std::deque<std::function<void()>> queue_;
  static inline uint64_t generation_ = 0;
};
