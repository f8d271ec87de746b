#include "audio/AudioResources.h"

#include <array>
#include <future>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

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

std::future<AudioResources::Clip> StartDecode(fs::path file) {
  auto decode = [file] { return engine::AudioClip::Load(file); };
  try {
    return std::async(std::launch::async, decode);
  } catch (const std::system_error&) {
    // No thread to spare: decode here rather than lose the clip.
    return std::async(std::launch::deferred, decode);
  }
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
    std::future<Clip> decoding = StartDecode(file);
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
  Clip clip = file.empty() ? nullptr : engine::AudioClip::Load(file);
  if (!clip) WarnMissing(path);
  return clip;
}

void AudioResources::WarnMissing(std::string_view path) {
  engine::Log::Warning("This Path: " + std::string(path) + " may not be found, therefore return null");
}
