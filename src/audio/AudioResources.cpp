#include "audio/AudioResources.h"

#include <array>
#include <future>
#include <map>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"

namespace fs = std::filesystem;

namespace {

// The formats the build ships, in the order they are looked for.
constexpr std::array<const char*, 3> kExtensions{".wav", ".mp3", ".ogg"};

bool StaysInside(std::string_view path) {
  if (path.empty() || path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos)
    return false;
  const fs::path relative{std::string(path)};
  if (relative.has_root_name() || relative.has_root_directory()) return false;
  for (const fs::path& part : relative)
    if (part == "..") return false;
  return true;
}

fs::path AssetDir() {
  engine::Engine* current = engine::Engine::Current();
  return current ? current->assetDir() : fs::path{};
}

// Every clip is decoded once per engine, on the shared pool: the loading sequence asks for the
// sounds twice (the audio manager's own start and the sequence's preload), and a relaunch
// makes a new engine that decodes afresh. Main thread only.
std::shared_future<AudioResources::Clip> Decoding(const fs::path& file) {
  static uint64_t generation = 0;
  static std::map<fs::path, std::shared_future<AudioResources::Clip>> clips;
  engine::Engine* current = engine::Engine::Current();
  const uint64_t now = current ? current->generation() : 0;
  if (now != generation) {
    clips.clear();
    generation = now;
  }
  auto it = clips.find(file);
  if (it != clips.end()) return it->second;
  auto decoding = engine::WorkerPool::Shared().Run([file] { return engine::AudioClip::Load(file); }).share();
  clips.emplace(file, decoding);
  return decoding;
}

}  // namespace

fs::path AudioResources::Resolve(const fs::path& assetDir, std::string_view path) {
  if (assetDir.empty() || !StaysInside(path)) return {};
  const fs::path base = assetDir / "Resources";
  for (const char* extension : kExtensions) {
    fs::path file = base / (std::string(path) + extension);
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) return file;
  }
  return {};
}

engine::Routine AudioResources::Load(std::string path, Callback done) {
  const fs::path file = Resolve(AssetDir(), path);
  Clip clip;
  if (!file.empty()) {
    // Decoding overlaps the rest of the frame and is collected on the next fixed step, so a load
    // always takes the same number of steps however fast the disk is (tests step faster than
    // real time); in play a short clip is long decoded by then.
    std::shared_future<Clip> decoding = Decoding(file);
    co_await engine::NextFixedStep{};
    clip = decoding.get();
  } else {
    co_await engine::NextFixedStep{};
  }
  if (!clip) WarnMissing(path);
  if (done) done(std::move(clip));
}

AudioResources::Clip AudioResources::LoadNow(std::string_view path) {
  const fs::path file = Resolve(AssetDir(), path);
  Clip clip = file.empty() ? nullptr : Decoding(file).get();
  if (!clip) WarnMissing(path);
  return clip;
}

void AudioResources::Prefetch(const std::vector<std::string>& paths) {
  const fs::path assetDir = AssetDir();
  for (const std::string& path : paths)
    if (const fs::path file = Resolve(assetDir, path); !file.empty()) Decoding(file);
}

void AudioResources::WarnMissing(std::string_view path) {
  engine::Log::Warning("This Path: " + std::string(path) + " may not be found, therefore return null");
}
