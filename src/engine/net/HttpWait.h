#pragma once
// Waiting on the network by running the game loop: frames are ticked one after another while
// real time passes for the sockets between them. Nothing in the game blocks like this; tests,
// tools and scripted runs do.
#include <chrono>
#include <functional>

namespace engine {

class Engine;
class HttpTransfer;

// Ticks `engine` frames of `frameSeconds` until `done` holds or `limit` of real time has
// passed. Between frames it sleeps until the HttpSystem has work, at most one frame long.
bool TickUntil(Engine& engine, const std::function<bool()>& done, std::chrono::milliseconds limit,
               double frameSeconds = 1.0 / 60);
bool TickUntilDone(Engine& engine, const HttpTransfer& transfer, std::chrono::milliseconds limit);

}  // namespace engine
