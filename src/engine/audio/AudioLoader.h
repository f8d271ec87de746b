#pragma once
// Turns an address into a clip: file:// is read and decoded at once; http(s):// goes through a
// fetcher that the composition root plugs in (the engine's net module), whose bytes are decoded
// when they arrive. The caller polls the request until it is done.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioLoadRequest {
 public:
  explicit AudioLoadRequest(std::string url) : url_(std::move(url)) {}
  const std::string& url() const { return url_; }
  bool isDone() const { return done_; }
  const std::string& error() const { return error_; }  // empty on success
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }

  void Finish(std::shared_ptr<AudioClip> clip, std::string error);

 private:
  std::string url_;
  bool done_ = false;
  std::string error_;
  std::shared_ptr<AudioClip> clip_;
};

class AudioLoader {
 public:
  using Done = std::function<void(std::vector<uint8_t> body, std::string error)>;
  using Fetcher = std::function<void(const std::string& url, Done done)>;

  void SetHttpFetcher(Fetcher fetcher) { fetcher_ = std::move(fetcher); }
  std::shared_ptr<AudioLoadRequest> Load(const std::string& url) const;

  // "file:///a/b" and "file:////a/b" both name /a/b; empty when `url` is not a file address.
  static std::filesystem::path FilePath(const std::string& url);

 private:
  Fetcher fetcher_;
};

}  // namespace engine
