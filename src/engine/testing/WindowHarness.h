#pragma once
// A real window for tests (the suite runs them under a virtual display): the SDL window with
// OpenGL 3.3 on an engine, frames run and shown the way the app runs them, and screenshots
// written to the test's artefact folder ($STUDIO_ARTIFACT_DIR) for people to look at.
//
// Three ways to put the window on an engine:
//   window.Install(window.MakeEngine())       an engine of its own, with the UI and the renderer
//   window.Install(host.engine(), {.ui = false})  a TestHost's engine, the renderer alone
//   Build(engine, window.TakeWindow(engine))  a composition root that adds the systems itself
// While the harness lives, the UI test driver's frames (TapUi, DragUi) are its frames.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"

namespace engine {

struct WindowSystems {
  bool ui = true;
  // Systems that go after the UI and before the renderer (physics, a world pointer).
  std::function<void(Engine&)> between = nullptr;
};

class WindowHarness {
 public:
  static constexpr const char* kNoWindow = "no window with OpenGL 3.3 here (run under xvfb-run)";

  explicit WindowHarness(const WindowSettings& settings = {});
  ~WindowHarness();
  WindowHarness(const WindowHarness&) = delete;
  WindowHarness& operator=(const WindowHarness&) = delete;

  // Whether the window opened; a test skips with kNoWindow when not.
  bool ok() const { return window_ != nullptr; }

  // An engine of the harness's own: a fresh data folder (removed with the harness), the assets
  // of $STUDIO_ASSET_DIR, the system clock. Shut down before the harness goes.
  Engine& MakeEngine();
  // The window, the UI system, `between` and the GL renderer on `engine`. False when the
  // renderer could not use the window (it fell back to drawing nothing).
  bool Install(Engine& engine, const WindowSystems& systems = {});
  // The window for a composition root to add; it must add a renderer on it.
  std::unique_ptr<Platform> TakeWindow(Engine& engine);

  Engine& engine() { return *engine_; }
  Platform& platform() { return *window_; }
  // The renderer on the engine; null before one is added.
  RenderSystem* render() const;

  // Every frame is this long (1/60 s by default).
  void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }
  void Step(int frames = 1);
  void RunFor(double seconds);
  // Steps until `done` holds, for at most `maxSeconds`; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds);

  // Runs a frame and reads it back (nothing when no frame was drawn).
  std::optional<Image> Capture();
  // Runs a frame and writes it as <artefact folder>/<name>.png; the path, empty on failure.
  std::filesystem::path Screenshot(const std::string& name);
  // The pixel of a captured frame under a point in window coordinates.
  Color At(const Image& frame, Vec2 window) const;

  // $STUDIO_ARTIFACT_DIR, else a folder under the temporary folder; made when missing.
  static std::filesystem::path ArtefactDir();
  // Runs a program of the build with `args`, its output going to <artefact folder>/<name>.log;
  // returns its exit status (-1 when it did not exit normally).
  static int RunProgram(const std::string& program, const std::vector<std::string>& args);

 private:
  void Attach(Engine& engine);

  std::unique_ptr<SdlPlatform> ownedWindow_;  // until it is handed to an engine
  Platform* window_ = nullptr;
  Engine* engine_ = nullptr;
  std::unique_ptr<Engine> ownEngine_;
  std::filesystem::path ownDataDir_;
  double frameSeconds_ = 1.0 / 60;
};

}  // namespace engine
