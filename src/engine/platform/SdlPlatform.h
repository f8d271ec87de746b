#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context, portrait by default, resizable
// and high-DPI aware (the drawable can be larger than the window).
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Platform.h"

namespace engine {

// SDL stays inside the platform sources: its translator is only named here.
class SdlEventTranslator;

struct WindowSettings {
  std::string title = "Studio";
  int width = 450;
  int height = 800;
  // Where to open it (the last placement); centred when not set or when no display shows it.
  std::optional<WindowPlacement> place = std::nullopt;
  bool resizable = true;
  bool highDpi = true;
  bool vsync = false;  // the frame limiter paces the loop by default
};

class SdlPlatform final : public Platform {
 public:
  // Null, with one log line saying why, when no window or GL 3.3 context can be made.
  static std::unique_ptr<SdlPlatform> Create(const WindowSettings& settings = {});
  ~SdlPlatform() override;

  bool hasWindow() const override { return true; }
  int screenWidth() const override;
  int screenHeight() const override;
  int drawableWidth() const override;
  int drawableHeight() const override;
  void SetWindowSize(int width, int height) override;
  std::optional<WindowPlacement> placement() const override;

  void PumpEvents(Engine& engine) override;
  void Present() override;

  std::shared_ptr<void> graphicsContext() const override { return window_; }
  // "3.3 (Core Profile) Mesa ..." once a context exists.
  std::string glVersion() const;

 protected:
  void ApplyDisplaySleep(bool allowed) override;
  bool LaunchUrl(const std::string& url) override;

 private:
  struct Window;
  explicit SdlPlatform(std::shared_ptr<Window> window);
  void SyncSize();
  std::shared_ptr<Window> window_;
  std::unique_ptr<SdlEventTranslator> translator_;
};

}  // namespace engine
