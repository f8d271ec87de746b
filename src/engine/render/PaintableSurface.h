#pragma once
// A surface that can be painted clean: it owns a PaintMask and shows it on the top face of its
// object (a unit box scaled to size, whose top face the box collider's texture coordinate
// spans: u along local x, v along local z). The mask is shown as a grid of tiles, each blended
// from the dirty look to the clean one by its clean share, and redrawn only after a change.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/PaintMask.h"

namespace engine {

class MeshRenderer;

class PaintableSurface : public Component {
 public:
  // Makes the mask and its tiles; calling it again starts over.
  void Setup(int width, int height, Color dirty, Color clean, int tiles = 16);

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
  // The look of tile (tx, ty) as it is drawn now.
  Color TileColor(int tx, int ty) const;

  Color dirtyColor, cleanColor;

 protected:
  void LateUpdate() override;

 private:
  void Redraw();

  std::unique_ptr<PaintMask> mask_;
  std::vector<Ref<MeshRenderer>> tiles_;
  uint64_t drawnVersion_ = 0;
  bool stroking_ = false;
  bool showClean_ = false;
  Vec2 last_;
};

}  // namespace engine
