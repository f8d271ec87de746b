/*
 * Alternates a short sleep with an engine tick until a condition holds or time runs out.
 */
#include "engine/net/HttpWait.h"

#include <thread>

#include "engine/core/Engine.h"
#include "engine/net/HttpSystem.h"

namespace engine {

// `done` is tested before the deadline, so a condition that already holds returns true without a
// tick, even with a zero limit.
bool TickUntil(Engine& engine, const std::function<bool()>& done, std::chrono::milliseconds limit,
               double frameSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Truncated to whole milliseconds: 1/60 s waits at most 16 ms.
  const auto frame = std::chrono::milliseconds(static_cast<int64_t>(frameSeconds * 1000));
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    if (auto* http = engine.Get<HttpSystem>(); http && http->activeCount() > 0) {
      http->Wait(frame);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine.Tick(frameSeconds);
  }
  return true;
}

bool TickUntilDone(Engine& engine, const HttpTransfer& transfer, std::chrono::milliseconds limit) {
  return TickUntil(engine, [&] { return transfer.done(); }, limit);
}

}  // namespace engine
