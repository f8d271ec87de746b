/*
 * Carries one run of the game from parsed arguments to an exit code. Start picks the platform,
 * creates the engine and builds the game into it; Run then drives the frame loop, takes the
 * screenshot and shuts the engine down. Run uses engine_ and platform_ unchecked, so it may be
 * called only after Start returned true.
 */
#include "StudioApp.h"

#include <cstdlib>
#include <system_error>

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/NullPlatform.h"
#include "engine/platform/RunLoop.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "game/StudioGame.h"

namespace {
// Follows the link Linux keeps to the running binary, so assets are found whatever folder the
// program was started from. Where the link cannot be read, the current folder stands in.
std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : self.parent_path();
}
}  // namespace

StudioApp::StudioApp(StudioArgs args) : args_(std::move(args)) {
  // A screenshot needs a last frame to be taken on, so a missing count becomes 120 frames, which
  // is 2 s of game time at 1/60 s each.
  if (!args_.screenshot.empty() && args_.frames == 0) args_.frames = kScreenshotFrames;
}

StudioApp::~StudioApp() {
  // The engine is null when Start was not called or failed early. After Run this is a second
  // Shutdown, so Shutdown has to accept being repeated.
  if (engine_) engine_->Shutdown();
}

std::filesystem::path StudioApp::AssetDir() {
  // A variable that is set but empty counts as unset. A given folder is returned without checking
  // that it exists.
  if (const char* dir = std::getenv("STUDIO_ASSET_DIR"); dir && *dir) return dir;
  const std::filesystem::path exe = ExecutableDir();
  // For a binary in /opt/studio/build/bin this tries build/bin/assets, then build/assets, then
  // /opt/studio/assets, and the nearest folder wins.
  for (const auto& candidate : {exe / "assets", exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"})
    if (std::filesystem::is_directory(candidate)) return candidate;
  return exe / "assets";
}

std::unique_ptr<engine::Platform> StudioApp::MakePlatform() {
  if (args_.headless) return std::make_unique<engine::NullPlatform>(args_.width, args_.height);
  engine::WindowSettings window;
  window.width = args_.width;
  window.height = args_.height;
  if (auto sdl = engine::SdlPlatform::Create(window)) return sdl;
  if (!args_.screenshot.empty()) return nullptr;
  engine::Log::Warning("studio: no window here; running headless");
  return std::make_unique<engine::NullPlatform>(args_.width, args_.height);
}

bool StudioApp::Start() {
  std::unique_ptr<engine::Platform> platform = MakePlatform();
  if (!platform) {
    engine::Log::Error("studio: a screenshot needs a window with OpenGL 3.3");
    return false;
  }
  engine::EngineConfig config;
  config.dataDir = args_.DataDir();
  std::error_code ec;
  std::filesystem::create_directories(config.dataDir, ec);
  // The error_code overload keeps a failure from throwing, so it can be logged and turned into
  // false like the missing window.
  if (ec) {
    engine::Log::Error("studio: cannot make the data folder " + config.dataDir.string() + ": " + ec.message());
    return false;
  }
  config.assetDir = AssetDir();
  config.seed = args_.seed;
  config.headless = !platform->hasWindow();
  engine_ = std::make_unique<engine::Engine>(std::move(config));

  StudioGameOptions options;
  options.stemBase = args_.stemBase;
  // The pointer is kept, and hasWindow asked, before the platform is moved into the options;
  // afterwards the local is null.
  platform_ = platform.get();
  if (platform->hasWindow()) options.audio = std::make_unique<engine::SdlAudioDevice>();
  options.platform = std::move(platform);
  StudioGame::Build(*engine_, std::move(options));
  return true;
}

int StudioApp::Run() {
  engine::RunLoopOptions loop;
  bool shotOk = true;
  if (args_.frames > 0) {
    loop.maxFrames = args_.frames;
    loop.fixedFrameSeconds = 1.0 / 60;
    loop.paceFrames = false;
  }
  if (!args_.screenshot.empty()) {
    loop.afterFrame = [&](int frame) {
      // maxFrames is above zero here because the constructor filled in a count, so the last frame
      // can be recognised. A missing render system counts as a failed screenshot.
      if (frame != loop.maxFrames) return;
      auto* render = engine_->Get<engine::RenderSystem>();
      shotOk = render && render->Screenshot(args_.screenshot.string());
    };
  }
  engine::RunLoop(*engine_, *platform_, loop);
  engine_->Shutdown();
  if (!shotOk) {
    engine::Log::Error("studio: could not write the screenshot " + args_.screenshot.string());
    return 1;
  }
  return 0;
}
