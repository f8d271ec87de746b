/*
 * Opens a window, hands its ownership to an engine and then runs and presents frames on it for
 * tests. Install and TakeWindow both pass through Attach, which remembers the engine and routes
 * the UI driver's frames to Step. An engine must be attached before anything that steps, since
 * Step uses the engine pointer unchecked. Captures and screenshots run a frame first and read it
 * back through the engine's renderer.
 */
#include "engine/testing/WindowHarness.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/RunLoop.h"
#include "engine/testing/WindowPixels.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"

namespace engine {

namespace {

std::filesystem::path MakeTempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (mkdtemp(pattern.data())) return pattern;
  Log::Error("Cannot make a temporary folder for " + prefix);
  return {};
}

// One word for the shell, whatever it holds.
std::string Quoted(const std::string& word) {
  std::string out = "'";
  for (char c : word) {
    // Nothing can be escaped inside single quotes, so a quote closes the word, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    if (c == '\'') out.append("'\\''");
    else out.push_back(c);
  }
  out.push_back('\'');
  return out;
}

}  // namespace

// The plain pointer outlives the handover of ownedWindow_, so stepping still reaches the window
// once an engine owns it. It is null when no window was created.
WindowHarness::WindowHarness(const WindowSettings& settings)
    : ownedWindow_(SdlPlatform::Create(settings)), window_(ownedWindow_.get()) {}

WindowHarness::~WindowHarness() {
  // The stepper captures this harness, so it is removed before the harness goes. One that was
  // never attached leaves the stepper alone.
  if (engine_) ui::SetUiFrameStepper(nullptr);
  // An engine of the harness's own must be gone before its data folder is removed.
  ownEngine_.reset();
  if (ownDataDir_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(ownDataDir_, ec);
}

Engine& WindowHarness::MakeEngine() {
  ownDataDir_ = MakeTempFolder("studio-window");
  EngineConfig config;
  config.dataDir = ownDataDir_;
  const char* assets = std::getenv("STUDIO_ASSET_DIR");
  config.assetDir = assets ? assets : "";
  config.headless = false;
  ownEngine_ = std::make_unique<Engine>(std::move(config));
  return *ownEngine_;
}

bool WindowHarness::Install(Engine& engine, const WindowSystems& systems) {
  // Also false on a second call, because the first one moved the window out.
  if (!ownedWindow_) return false;
  // The order matters: the window comes first because the renderer is created on it, and the
  // renderer goes last, after the UI and the caller's systems.
  Platform* platform = engine.AddSystem<Platform>(TakeWindow(engine));
  if (systems.ui) engine.AddSystem(std::make_unique<ui::UiSystem>(engine));
  if (systems.between) systems.between(engine);
  return !engine.AddSystem(RenderSystem::Create(engine, *platform))->headless();
}

std::unique_ptr<Platform> WindowHarness::TakeWindow(Engine& engine) {
  Attach(engine);
  return std::move(ownedWindow_);
}

void WindowHarness::Attach(Engine& engine) {
  engine_ = &engine;
  ui::SetUiFrameStepper([this](Engine&) { Step(); });
}

RenderSystem* WindowHarness::render() const { return engine_ ? engine_->Get<RenderSystem>() : nullptr; }

void WindowHarness::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    RunOneFrame(*engine_, *window_, frameSeconds_);
    window_->Present();
  }
}

void WindowHarness::RunFor(double seconds) {
  // Frames are never shortened, so the run may overshoot: 0.04 s at 1/60 s a frame takes three
  // frames, 0.05 s in all.
  for (double t = 0; t < seconds; t += frameSeconds_) Step();
}

bool WindowHarness::RunUntil(const std::function<bool()>& done, double maxSeconds) {
  for (double t = 0; t < maxSeconds; t += frameSeconds_) {
    if (done()) return true;
    Step();
  }
  // The last frame may have met the condition after the loop's own check, so it is asked once
  // more.
  return done();
}

std::optional<Image> WindowHarness::Capture() {
  Step();
  RenderSystem* renderer = render();
  return renderer ? renderer->CaptureFrame() : std::nullopt;
}

std::filesystem::path WindowHarness::Screenshot(const std::string& name) {
  std::optional<Image> frame = Capture();
  const std::filesystem::path path = ArtefactDir() / (name + ".png");
  if (!frame || !frame->SavePng(path.string())) return {};
  return path;
}

Color WindowHarness::At(const Image& frame, Vec2 window) const { return PixelAt(frame, window, window_->pixelRatio()); }

std::filesystem::path WindowHarness::ArtefactDir() {
  const char* dir = std::getenv("STUDIO_ARTIFACT_DIR");
  // A variable that is set but empty counts as unset.
  std::filesystem::path out = dir && *dir ? dir : std::filesystem::temp_directory_path() / "studio-artifacts";
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  return out;
}

int WindowHarness::RunProgram(const std::string& program, const std::vector<std::string>& args) {
  std::string command = Quoted(program);
  for (const std::string& arg : args) command.append(" ").append(Quoted(arg));
  const auto log = ArtefactDir() / (std::filesystem::path(program).filename().string() + ".log");
  // The redirection stays outside the quotes so that the shell acts on it. Each run overwrites the
  // log of an earlier program with the same file name.
  command.append(" > ").append(Quoted(log.string())).append(" 2>&1");
  const int status = std::system(command.c_str());
  // The exit status is meaningful only after a normal exit, hence the order of the checks. A
  // program the shell cannot find still exits normally, with 127.
  return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace engine
