/*
 * Turns each fetch the clip loader asks for into one GET on the engine's web request system and
 * hands the reply back through the loader's done callback, as bytes or as an error text.
 */
#include "audio/HttpAudioFetcher.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpSystem.h"

bool HttpAudioFetcher::Install(engine::Engine& engine) {
  auto* audio = engine.Get<engine::AudioSystem>();
  if (!audio) return false;
  // The loader lives in the engine's audio system, so it cannot outlive `engine`.
  engine::Engine* owner = &engine;
  audio->loader().SetHttpFetcher([owner](const std::string& url, engine::AudioLoader::Done done) {
    auto* http = owner->Get<engine::HttpSystem>();
    if (!http) {
      done({}, "no web requests in this engine");
      return;
    }
    // The callback is moved into the response handler so that it lives as long as the request
    // does. Success passes the body bytes with an empty error text, while a failure passes no
    // bytes and the reason.
    http->Get(url, [done = std::move(done)](const engine::HttpResponse& response) {
      if (!response.ok()) {
        done({}, response.error);
        return;
      }
      done(std::vector<uint8_t>(response.body.begin(), response.body.end()), "");
    });
  });
  return true;
}
