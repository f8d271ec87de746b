#pragma once
// A client library keeps its state per engine, as an engine system made on first use: a new
// engine (an app restart, the next test) starts from a fresh client, and the client gets the
// frame's input pass to deliver its callbacks on the main thread.
#include <memory>

#include "engine/core/Engine.h"

namespace clients {

template <class T>
T& SystemOf(engine::Engine& engine) {
  if (T* existing = engine.Get<T>()) return *existing;
  return *engine.AddSystem(std::make_unique<T>(engine));
}

}  // namespace clients
