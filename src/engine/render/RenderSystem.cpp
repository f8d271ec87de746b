/*
 * Runs one frame from start to finish and keeps what it leaves behind. Render gathers the window
 * sizes and quality, has the builder turn the scene and the UI list into frame_, hands that to the
 * device and then counts it. Since frame_ stays until the next Render, CaptureFrame and Screenshot
 * can ask the device for the same frame again. Texture calls go straight to the device and add to
 * running totals in stats_.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/GlDevice.h"
#include "engine/render/NullRenderDevice.h"

namespace engine {

RenderSystem::RenderSystem(Engine& engine, Platform& platform, std::unique_ptr<RenderDevice> device)
    : engine_(engine), platform_(platform), device_(std::move(device)), builder_(engine) {
  // From here on device_ is never null, so the other methods use it unchecked.
  if (!device_) device_ = std::make_unique<NullRenderDevice>();
}

RenderSystem::~RenderSystem() = default;

std::unique_ptr<RenderSystem> RenderSystem::Create(Engine& engine, Platform& platform) {
  std::unique_ptr<RenderDevice> device;
  if (auto context = platform.graphicsContext()) {
    device = GlDevice::Create(std::move(context));
    if (!device) Log::Warning("Drawing nothing: the OpenGL renderer could not start");
  }
  // The device is still null here without a graphics context or after a failed start; the
  // constructor then fills in the null device.
  return std::make_unique<RenderSystem>(engine, platform, std::move(device));
}

void RenderSystem::Render() {
  const auto start = std::chrono::steady_clock::now();
  FrameSettings settings;
  settings.quality = quality_;
  settings.windowWidth = platform_.screenWidth();
  settings.windowHeight = platform_.screenHeight();
  settings.drawableWidth = platform_.drawableWidth();
  settings.drawableHeight = platform_.drawableHeight();
  settings.renderScale = platform_.renderScale();
  builder_.Build(settings, ui_, frame_);
  device_->DrawFrame(frame_);
  // Count knows only this frame, so the running totals are carried over before stats_ is replaced:
  // after 10 frames and 2 created textures, the next result says 11 and still 2.
  RenderStats counted = FrameBuilder::Count(frame_);
  counted.frames = stats_.frames + 1;
  counted.texturesCreated = stats_.texturesCreated;
  counted.textureUpdates = stats_.textureUpdates;
  stats_ = counted;
  FrameCost& cost = engine_.frameCost();
  // The time is added to what is already there, while the counts below overwrite theirs.
  cost.drawMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  cost.drawCalls = stats_.drawCalls;
  cost.triangles = stats_.triangles;
  cost.textureBinds = stats_.textureBinds;
  cost.uiQuads = stats_.uiQuads;
}

TextureId RenderSystem::CreateTexture(const Image& image) {
  ++stats_.texturesCreated;
  return device_->CreateTexture(image);
}

bool RenderSystem::UpdateTexture(TextureId id, const Image& image) {
  if (!device_->UpdateTexture(id, image)) {
    Log::Warning("UpdateTexture: no texture " + std::to_string(id));
    return false;
  }
  ++stats_.textureUpdates;
  return true;
}

bool RenderSystem::UpdateTextureRegion(TextureId id, const Image& image, ImageRect rect) {
  // An empty rectangle succeeds without asking the device, even for an unknown id, and is not
  // counted as an update.
  if (rect.empty()) return true;
  if (!device_->UpdateTextureRegion(id, image, rect)) {
    Log::Warning("UpdateTextureRegion: no texture " + std::to_string(id) +
                 " of that size, or the region lies outside it");
    return false;
  }
  ++stats_.textureUpdates;
  return true;
}

void RenderSystem::ReleaseTexture(TextureId id) {
  if (id != 0) device_->ReleaseTexture(id);
}

void RenderSystem::SetQuality(int quality) { quality_ = std::clamp(quality, 0, 2); }

std::optional<Image> RenderSystem::CaptureFrame() { return device_->CaptureFrame(frame_); }

bool RenderSystem::Screenshot(const std::string& path) {
  std::optional<Image> frame = CaptureFrame();
  if (!frame) {
    Log::Warning("Screenshot: no rendered frame to save (headless) for " + path);
    return false;
  }
  return frame->SavePng(path);
}

}  // namespace engine
