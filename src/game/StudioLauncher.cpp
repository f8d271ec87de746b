/*
 * Chooses the back ends, creates the engine and runs the game frame by frame for its callers.
 * Launch makes the platform first, because whether it has a window decides the clock, the sound
 * device and the headless flag. The engine then owns the platform, while platform_ is a borrowed
 * pointer that is valid only as long as engine_ lives. StepFrame therefore needs a successful
 * Launch before it.
 */
#include "game/StudioLauncher.h"

#include <cstdlib>
#include <system_error>

#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/NullPlatform.h"
#include "engine/platform/RunLoop.h"
#include "engine/platform/SdlPlatform.h"
#include "game/StudioGame.h"

namespace {
std::filesystem::path ExecutableDir() {
  std::error_code ec;
  // This link exists on Linux; where it cannot be read, the working directory stands in.
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : self.parent_path();
}
}  // namespace

std::filesystem::path StudioLauncher::AssetDir() {
  // An empty variable counts as unset. A set one is returned without checking that the folder
  // exists.
  if (const char* dir = std::getenv("STUDIO_ASSET_DIR"); dir && *dir) return dir;
  // The first existing folder wins. For a binary in /opt/x/bin the order is /opt/x/bin/assets,
  // /opt/x/assets, /opt/assets, /opt/x/share/studio/assets.
  const std::filesystem::path exe = ExecutableDir();
  // The build tree keeps them beside or above the binary; an installed game in <prefix>/share.
  for (const auto& candidate : {exe / "assets", exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets",
                                exe.parent_path() / "share" / "studio" / "assets"})
    if (std::filesystem::is_directory(candidate)) return candidate;
  return exe / "assets";
}

std::unique_ptr<engine::Platform> StudioLauncher::MakePlatform() const {
  if (!options_.headless) {
    engine::WindowSettings window;
    window.width = options_.width;
    window.height = options_.height;
    if (options_.rememberWindow)
      window.place = engine::WindowPlacement::Load(options_.dataDir / engine::WindowPlacement::kFileName);
    if (auto sdl = engine::SdlPlatform::Create(window)) return sdl;
    // Null is returned only here, which is why Launch reports it as a missing window.
    if (options_.windowRequired) return nullptr;
    engine::Log::Warning(options_.who + ": no window here; running headless");
  }
  return std::make_unique<engine::NullPlatform>(options_.width, options_.height);
}

bool StudioLauncher::Launch(const ClockFactory& clock) {
  Close();
  std::error_code ec;
  std::filesystem::create_directories(options_.dataDir, ec);
  if (ec) {
    engine::Log::Error(options_.who + ": cannot make the data folder " + options_.dataDir.string() + ": " + ec.message());
    if (options_.dataDirRequired) return false;
  }
  std::unique_ptr<engine::Platform> platform = MakePlatform();
  if (!platform) {
    engine::Log::Error(options_.who + ": a screenshot needs a window with OpenGL 3.3");
    return false;
  }
  engine::EngineConfig config;
  config.dataDir = options_.dataDir;
  config.assetDir = options_.assetDir;
  config.seed = options_.seed;
  // Asked of the platform actually made, not of the options, so a fallback to no window counts as
  // headless too.
  config.headless = !platform->hasWindow();
  if (clock) config.clock = clock(platform->hasWindow());
  engine_ = std::make_unique<engine::Engine>(std::move(config));

  StudioGameOptions game;
  game.stemBase = options_.stemBase;
  // Must precede the move of `platform` below, as must taking the raw pointer.
  if (platform->hasWindow()) game.audio = std::make_unique<engine::SdlAudioDevice>();
  platform_ = platform.get();
  game.platform = std::move(platform);
  StudioGame::Build(*engine_, std::move(game));
  return true;
}

void StudioLauncher::StepFrame(double seconds) {
  engine::RunOneFrame(*engine_, *platform_, seconds);
  platform_->Present();
}

void StudioLauncher::RememberWindow() const {
  if (!options_.rememberWindow || !platform_) return;
  // The platform may have no placement to give; the stored file is then left as it was.
  if (const auto place = platform_->placement()) place->Save(options_.dataDir / engine::WindowPlacement::kFileName);
}

void StudioLauncher::Quit() {
  // Nothing to do before a launch or after Close, so Launch and the destructor can call this
  // unconditionally.
  if (!engine_) return;
  // Read while the engine, and with it the platform, is still running.
  RememberWindow();
  engine_->Quit();
  engine_->Shutdown();
}

void StudioLauncher::Close() {
  Quit();
  engine_.reset();
  // The platform went with the engine; clearing the pointer makes hasWindow() answer false.
  platform_ = nullptr;
}
