#pragma once
// Lets the engine's clip loader fetch http(s) addresses through the engine's web requests. The
// audio and net modules know nothing of each other; the game joins them here.
namespace engine {
class Engine;
}

class HttpAudioFetcher {
 public:
  // Plugs the fetcher into the engine's audio system; false when it has no audio system. The web
  // request system is looked up at each fetch, so the order the systems are added in is free.
  static bool Install(engine::Engine& engine);
};
