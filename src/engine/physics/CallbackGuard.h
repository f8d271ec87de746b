#pragma once
// Game callbacks must not throw across the frame: one failing listener is logged and the rest
// of the step's callbacks still run.
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

template <class F>
void GuardedCallback(const char* name, const GameObject& object, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in ") + name + " of " + object.Path() + ": " + e.what());
  } catch (...) {
    Log::Error(std::string("Exception in ") + name + " of " + object.Path());
  }
}

}  // namespace engine
