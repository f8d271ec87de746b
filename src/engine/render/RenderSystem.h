#pragma once
// Draws the scene last in every frame: the background (solid or a two-colour gradient), every
// active MeshRenderer lit flat by the light, lines and particles, then the UI draw list on top.
// The UI system fills uiDrawList() in its LateFrame; the renderer draws what is there and
// never clears it. Textures (the UI's atlas of glyphs and icons) are uploaded through Create/UpdateTexture.
// Quality: 0 plain, 1 multisampled, 2 multisampled with a soft vignette.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderStats.h"
#include "engine/render/UiDrawList.h"

namespace engine {

class Engine;
class Platform;

class RenderSystem final : public EngineSystem {
 public:
  RenderSystem(Engine& engine, Platform& platform, std::unique_ptr<RenderDevice> device);
  ~RenderSystem() override;
  // OpenGL when the platform has a window, the null device otherwise (or when GL fails).
  static std::unique_ptr<RenderSystem> Create(Engine& engine, Platform& platform);

  void Render() override;

  UiDrawList& uiDrawList() { return ui_; }
  TextureId CreateTexture(const Image& image);
  bool UpdateTexture(TextureId id, const Image& image);  // false and a warning for unknown ids
  // Only `rect` of `image` (the texture's size) goes up: a picture that changes in small
  // places, such as a painted mask, costs what changed. False and a warning when refused.
  bool UpdateTextureRegion(TextureId id, const Image& image, ImageRect rect);
  void ReleaseTexture(TextureId id);

  void SetQuality(int quality);  // clamped to 0..2
  int quality() const { return quality_; }

  // The frame last rendered; nothing when headless.
  std::optional<Image> CaptureFrame();
  bool Screenshot(const std::string& path);

  const RenderStats& stats() const { return stats_; }
  const RenderFrame& lastFrame() const { return frame_; }
  bool headless() const { return device_->headless(); }
  RenderDevice& device() { return *device_; }

 private:
  Engine& engine_;
  Platform& platform_;
  std::unique_ptr<RenderDevice> device_;
  FrameBuilder builder_;
  UiDrawList ui_;
  RenderFrame frame_;
  RenderStats stats_;
  int quality_ = 1;
};

}  // namespace engine
