/*
 * Resolves an address to a request that is returned at once and is never null. File addresses and
 * refused ones are already finished when Load returns; a web address finishes when the fetcher
 * calls back.
 */
#include "engine/audio/AudioLoader.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

void AudioLoadRequest::Finish(std::shared_ptr<AudioClip> clip, std::string error) {
  clip_ = std::move(clip);
  // No clip and no text, as when FromMemory rejects a download, gets the default message, so a
  // failed request always has an error to show.
  error_ = clip_ || !error.empty() ? std::move(error) : "the data is not audio";
  done_ = true;
}

std::filesystem::path AudioLoader::FilePath(const std::string& url) {
  if (!StartsWith(url, "file://")) return {};
  const auto firstReal = url.find_first_not_of('/', 7);
  if (firstReal == std::string::npos) return {};
  return std::filesystem::path("/") / std::string_view(url).substr(firstReal);
}

std::shared_ptr<AudioLoadRequest> AudioLoader::Load(const std::string& url) const {
  auto request = std::make_shared<AudioLoadRequest>(url);
  if (StartsWith(url, "file://")) {
    const auto path = FilePath(url);
    auto clip = path.empty() ? nullptr : AudioClip::Load(path);
    request->Finish(clip, clip ? "" : "cannot load " + path.string());
    return request;
  }
  if (!StartsWith(url, "http://") && !StartsWith(url, "https://")) {
    Log::Warning("Audio: unsupported address " + url);
    request->Finish(nullptr, "unsupported address");
    return request;
  }
  if (!fetcher_) {
    Log::Warning("Audio: no downloader for " + url);
    request->Finish(nullptr, "no downloader");
    return request;
  }
  // The callback holds its own reference, so the request survives a caller that drops it before
  // the download ends.
  fetcher_(url, [request](std::vector<uint8_t> body, std::string error) {
    if (!error.empty()) {
      request->Finish(nullptr, std::move(error));
      return;
    }
    request->Finish(AudioClip::FromMemory(std::move(body), request->url()), "");
  });
  return request;
}

}  // namespace engine
