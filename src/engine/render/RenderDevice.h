#pragma once
// A drawing back end. GlDevice draws with OpenGL 3.3; NullRenderDevice only records, so a
// headless run needs no graphics context.
#include <optional>

#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual bool headless() const = 0;
  // Ids start at 1; 0 is the built-in plain white texture.
  virtual TextureId CreateTexture(const Image& image) = 0;
  virtual bool UpdateTexture(TextureId id, const Image& image) = 0;
  // Uploads only `rect` of `image`, which has the texture's size; false when it has not or the
  // rectangle lies outside it.
  virtual bool UpdateTextureRegion(TextureId id, const Image& image, ImageRect rect) = 0;
  virtual void ReleaseTexture(TextureId id) = 0;
  virtual void DrawFrame(const RenderFrame& frame) = 0;
  // `last`, the frame last drawn, as it showed, rows top to bottom; nothing when no frame was
  // drawn. The window's own pixels are not read: after a swap they are undefined.
  virtual std::optional<Image> CaptureFrame(const RenderFrame& last) = 0;
};

}  // namespace engine
