#pragma once
// The desktop around the game: window sizes, the event pump that feeds Input and the app
// lifecycle, frame pacing, display sleep, opening web pages and the vibrator. Game code reaches
// it through engine.Get<Platform>() (register it with AddSystem<Platform>) and never sees SDL.
// Two back ends: SdlPlatform (a window with an OpenGL context) and NullPlatform (headless).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/platform/Input.h"
#include "engine/platform/WindowPlacement.h"

namespace engine {

class Engine;

class Platform : public EngineSystem {
 public:
  ~Platform() override = default;

  // The platform registered with the engine (as Platform or as its own type); null if none.
  static Platform* Of(const Engine& engine);

  Input& input() { return input_; }
  const Input& input() const { return input_; }
  virtual bool hasWindow() const = 0;

  // Window size in window pixels: the coordinates of Input, the UI and camera conversions.
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  // Size of the framebuffer in device pixels (larger than the window on high-DPI screens).
  virtual int drawableWidth() const = 0;
  virtual int drawableHeight() const = 0;
  float pixelRatio() const;  // drawable pixels per window pixel
  // Resizes the window (the null back end just takes the new size).
  virtual void SetWindowSize(int width, int height) = 0;
  // Where the window stands and its size, to open it there next time; nothing without a window.
  virtual std::optional<WindowPlacement> placement() const { return std::nullopt; }

  // Resolution scaler: the 3D scene is drawn at a fraction of the drawable size and scaled up;
  // the UI stays sharp. SetResolution takes a size in window pixels and keeps the aspect.
  void SetRenderScale(float scale);
  float renderScale() const { return renderScale_; }
  void SetResolution(int width, int height);
  int resolutionWidth() const;
  int resolutionHeight() const;

  // Feeds pending window events into input() and reports focus changes (engine.Pause) and
  // close requests (engine.Quit).
  virtual void PumpEvents(Engine& engine) = 0;
  // Shows the frame just rendered.
  virtual void Present() = 0;

  // Frames per second the loop aims at; 0 or less runs as fast as it can.
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int targetFrameRate() const { return targetFrameRate_; }

  // Whether the display may dim and sleep while the game runs.
  void SetDisplaySleepAllowed(bool allowed);
  bool displaySleepAllowed() const { return displaySleepAllowed_; }

  // Opens a web page in the desktop's browser. Only http and https addresses are opened;
  // anything else is refused with one log line. True when the opener was asked.
  bool OpenURL(std::string_view url);
  static bool IsOpenableUrl(std::string_view url);

  // There is no vibrator on a desktop: requests are recorded and logged.
  void Vibrate(int milliseconds);
  const std::vector<int>& vibrations() const { return vibrations_; }

  // Monotonic seconds and a sleep, for frame pacing.
  virtual double NowSeconds() const;
  virtual void SleepSeconds(double seconds);

  // Keeps the window's graphics context alive while held; null without one. A renderer holds
  // it so its GPU objects can be freed before the context goes, whatever the teardown order.
  virtual std::shared_ptr<void> graphicsContext() const { return nullptr; }

 protected:
  // Lifecycle reports shared by the back ends: focus only pauses on a change.
  void ReportFocus(Engine& engine, bool focused);
  void ReportQuit(Engine& engine);
  virtual void ApplyDisplaySleep(bool allowed) = 0;
  virtual bool LaunchUrl(const std::string& url) = 0;

 private:
  Input input_;
  float renderScale_ = 1;
  int targetFrameRate_ = 60;
  bool displaySleepAllowed_ = true;
  bool focused_ = true;
  std::vector<int> vibrations_;
};

}  // namespace engine
