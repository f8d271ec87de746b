#pragma once
// Headless drawing: keeps the sizes of the textures it is given (not their pixels: nothing
// reads them, and a copy of every atlas would cost megabytes) and draws nothing.
#include <cstdint>
#include <map>

#include "engine/render/RenderDevice.h"

namespace engine {

class NullRenderDevice final : public RenderDevice {
 public:
  bool headless() const override { return true; }
  TextureId CreateTexture(const Image& image) override;
  bool UpdateTexture(TextureId id, const Image& image) override;
  bool UpdateTextureRegion(TextureId id, const Image& image, ImageRect rect) override;
  void ReleaseTexture(TextureId id) override { textures_.erase(id); }
  void DrawFrame(const RenderFrame& frame) override;
  std::optional<Image> CaptureFrame(const RenderFrame&) override { return std::nullopt; }

  struct TextureSize {
    int width = 0, height = 0;
  };
  // The size of the picture last given for `id`; null when the id is unknown.
  const TextureSize* texture(TextureId id) const;
  int textureCount() const { return static_cast<int>(textures_.size()); }
  int framesDrawn() const { return framesDrawn_; }
  // Pixels uploaded by region updates so far.
  int64_t regionPixels() const { return regionPixels_; }

 private:
  std::map<TextureId, TextureSize> textures_;
  TextureId next_ = 1;
  int framesDrawn_ = 0;
  int64_t regionPixels_ = 0;
};

}  // namespace engine
