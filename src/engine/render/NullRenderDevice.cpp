/*
 * Does a drawing device's bookkeeping without drawing: it hands out texture ids, remembers sizes
 * and counts frames and updated pixels.
 */
#include "engine/render/NullRenderDevice.h"

namespace engine {

TextureId NullRenderDevice::CreateTexture(const Image& image) {
  // Ids start at 1 and are not reused after a release, so 0 stays free to mean no texture.
  TextureId id = next_++;
  textures_[id] = {image.width, image.height};
  return id;
}

bool NullRenderDevice::UpdateTexture(TextureId id, const Image& image) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return false;
  it->second = {image.width, image.height};
  return true;
}

// The image is the whole picture, not a cut-out of the rectangle, so its size must equal the
// texture's.
bool NullRenderDevice::UpdateTextureRegion(TextureId id, const Image& image, ImageRect rect) {
  auto it = textures_.find(id);
  if (it == textures_.end() || image.width != it->second.width || image.height != it->second.height ||
      !rect.Inside(image))
    return false;
  regionPixels_ += static_cast<int64_t>(rect.width) * rect.height;
  return true;
}

void NullRenderDevice::DrawFrame(const RenderFrame&) { ++framesDrawn_; }

const NullRenderDevice::TextureSize* NullRenderDevice::texture(TextureId id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : &it->second;
}

}  // namespace engine
