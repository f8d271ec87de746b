// studio-gallery: every widget and primitive in one window.
//   studio-gallery                      interactive window
//   studio-gallery --screenshot FILE    draw one frame, write it as PNG, exit
//   studio-gallery --headless [--frames N]   a few frames with the null back ends
//   --width W --height H                window size (default 450 x 800)
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/NullPlatform.h"
#include "engine/platform/RunLoop.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "gallery/GalleryScene.h"

namespace {

// The defaults describe an interactive window. An empty screenshot path means none was asked for,
// and frames counts only for a run without a window.
struct Options {
  std::string screenshot;
  bool headless = false;
  int frames = 5;
  int width = 450, height = 800;
};

// Returns false after printing the usage for an unknown option, and also for an option that lacks
// its value, since "--frames" as the last argument fails the hasValue test and falls through to
// the final else. Numbers are raised to a minimum instead of being refused: atoi turns "abc" into
// 0, so "--width abc" gives 64.
bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--screenshot" && hasValue) o.screenshot = argv[++i];
    else if (arg == "--headless") o.headless = true;
    else if (arg == "--frames" && hasValue) o.frames = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--width" && hasValue) o.width = std::max(64, std::atoi(argv[++i]));
    else if (arg == "--height" && hasValue) o.height = std::max(64, std::atoi(argv[++i]));
    else {
      std::cerr << "usage: studio-gallery [--screenshot FILE] [--headless [--frames N]] [--width W --height H]\n";
      return false;
    }
  }
  return true;
}

// Null comes back only when a screenshot was asked for and no window could be opened, because the
// null platform has no picture to give. A plain run falls back to the null platform with a
// warning.
std::unique_ptr<engine::Platform> MakePlatform(const Options& o) {
  if (!o.headless) {
    engine::WindowSettings settings;
    settings.title = "Studio gallery";
    settings.width = o.width;
    settings.height = o.height;
    if (auto window = engine::SdlPlatform::Create(settings)) return window;
    if (!o.screenshot.empty()) return nullptr;
    engine::Log::Warning("gallery: no window here; running headless");
  }
  return std::make_unique<engine::NullPlatform>(o.width, o.height);
}

}  // namespace

// Exit codes: 2 for a bad command line, 1 when the window for a screenshot is missing or the file
// could not be written, 0 otherwise.
int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) return 2;

  std::unique_ptr<engine::Platform> platform = MakePlatform(options);
  if (!platform) {
    engine::Log::Error("gallery: a screenshot needs a window with OpenGL 3.3");
    return 1;
  }
  engine::EngineConfig config;
  config.dataDir = std::filesystem::temp_directory_path() / "studio-gallery";
  std::filesystem::create_directories(config.dataDir);
  // Asks the platform rather than the option, so a run that fell back to the null platform counts
  // as headless too. It has to be read before the platform is moved into the engine.
  config.headless = !platform->hasWindow();
  engine::Engine engine(std::move(config));
  // The engine takes ownership here; p is a plain pointer for use while the engine lives.
  engine::Platform* p = engine.AddSystem<engine::Platform>(std::move(platform));
  engine.AddSystem(std::make_unique<engine::ui::UiSystem>(engine));
  engine::RenderSystem* render = engine.AddSystem(engine::RenderSystem::Create(engine, *p));
  gallery::BuildGallery(engine);

  engine::RunLoopOptions loop;
  bool ok = true;
  if (!options.screenshot.empty()) {
    // Two frames: the first uploads the glyphs it meets, the second shows settled looks.
    loop.maxFrames = 2;
    loop.fixedFrameSeconds = 1.0 / 60;
    loop.paceFrames = false;
    // The callback holds references to locals of main, which outlive the loop. Only the frame
    // numbered maxFrames, the last one, is written.
    loop.afterFrame = [&](int frame) {
      if (frame == loop.maxFrames) ok = render->Screenshot(options.screenshot);
    };
  } else if (options.headless || !p->hasWindow()) {
    // Without a window nobody can close the run, so it stops by itself. The default of 5 frames
    // advances the game by 5/60 s, whatever the real time taken.
    loop.maxFrames = options.frames;
    loop.fixedFrameSeconds = 1.0 / 60;
    loop.paceFrames = false;
  }
  int frames = engine::RunLoop(engine, *p, loop);
  engine.Shutdown();
  if (!ok) return 1;
  if (options.headless) std::cout << "gallery: " << frames << " frames\n";
  return 0;
}
