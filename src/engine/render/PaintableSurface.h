#pragma once
// A surface that can be painted clean: it owns a PaintMask and shows it on the top face of its
// object (a unit box scaled to size, whose top face the box collider's texture coordinate
// spans: u along local x, v along local z). The mask is drawn as a texture, one texel per mask
// texel in the dirty or the clean look; after a stroke only the rectangle it changed is
// uploaded again.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/render/PaintMask.h"
#include "engine/render/TextureId.h"

namespace engine {

class MeshRenderer;

class PaintableSurface : public Component {
 public:
  // Makes the mask and its texture, all dirty; calling it again starts over.
  void Setup(int width, int height, Color dirty, Color clean);

  PaintMask* mask() { return mask_.get(); }
  const PaintMask* mask() const { return mask_.get(); }
  // Texels still differing from clean; 0 before Setup.
  int64_t DirtyCount() const { return mask_ ? mask_->DirtyCount() : 0; }
  // Paints from the last point of the current stroke to `uv` (a dab when the stroke is new).
  int64_t PaintTo(Vec2 uv, float radius);
  // The finger lifted: the next PaintTo starts a new stroke.
  void EndStroke() { stroking_ = false; }
  // Shows the clean look everywhere without touching the count.
  void ShowClean();

  // The picture the texture shows (rows along v, columns along u), and the texture.
  const Image& look() const { return look_; }
  TextureId texture() const { return texture_; }

  Color dirtyColor, cleanColor;

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // Brings the picture and the texture up to the mask where it changed.
  void Redraw();
  void Upload(ImageRect rect);

  std::unique_ptr<PaintMask> mask_;
  Image look_;
  TextureId texture_ = 0;
  Ref<MeshRenderer> view_;
  bool stroking_ = false;
  bool showClean_ = false;
  Vec2 last_;
};

}  // namespace engine
