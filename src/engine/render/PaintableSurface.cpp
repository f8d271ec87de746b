#include "engine/render/PaintableSurface.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

Color Blend(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace

void PaintableSurface::Setup(int width, int height, Color dirty, Color clean, int tiles) {
  mask_ = std::make_unique<PaintMask>(width, height, tiles);
  dirtyColor = dirty;
  cleanColor = clean;
  showClean_ = false;
  stroking_ = false;
  for (Ref<MeshRenderer>& tile : tiles_)
    if (MeshRenderer* r = tile.Get()) r->gameObject().Destroy();
  tiles_.clear();
  const float side = 1.0f / static_cast<float>(tiles);
  for (int ty = 0; ty < tiles; ++ty)
    for (int tx = 0; tx < tiles; ++tx) {
      GameObject* o = gameObject().scene().CreateObject(
          "Tile" + std::to_string(tx) + "_" + std::to_string(ty), &transform());
      o->transform().SetLocalPosition({-0.5f + side * (static_cast<float>(tx) + 0.5f), 0.505f,
                                       -0.5f + side * (static_cast<float>(ty) + 0.5f)});
      o->transform().SetLocalScale({side, 0.01f, side});
      tiles_.emplace_back(o->AddComponent<MeshRenderer>(PrimitiveType::Box, dirty));
    }
  drawnVersion_ = mask_->version() - 1;
  Redraw();
}

int64_t PaintableSurface::PaintTo(Vec2 uv, float radius) {
  if (!mask_) return 0;
  const Vec2 from = stroking_ ? last_ : uv;
  stroking_ = true;
  last_ = uv;
  return mask_->Stroke(from, uv, radius);
}

void PaintableSurface::ShowClean() {
  showClean_ = true;
  if (mask_) drawnVersion_ = mask_->version() - 1;
  Redraw();
}

Color PaintableSurface::TileColor(int tx, int ty) const {
  if (showClean_ || !mask_) return cleanColor;
  return Blend(dirtyColor, cleanColor, mask_->TileClean(tx, ty));
}

void PaintableSurface::LateUpdate() { Redraw(); }

void PaintableSurface::Redraw() {
  if (!mask_ || mask_->version() == drawnVersion_) return;
  drawnVersion_ = mask_->version();
  const int n = mask_->tiles();
  for (int ty = 0; ty < n; ++ty)
    for (int tx = 0; tx < n; ++tx)
      if (MeshRenderer* r = tiles_[static_cast<size_t>(ty) * n + tx].Get()) r->SetColor(TileColor(tx, ty));
}

}  // namespace engine
