/*
 * Shows a paint mask as a texture on a plane just above the object's top. Setup builds the mask,
 * picture, texture and plane; PaintTo changes only the mask, and LateUpdate carries the changed
 * rectangle into the picture and then the texture, so several strokes in a frame share one upload.
 * Without a render system the mask and picture still work.
 */
#include "engine/render/PaintableSurface.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {

// Just above the box's top face, so the picture is not lost in the face it lies on.
constexpr float kAboveTop = 0.505f;

}  // namespace

void PaintableSurface::Setup(int width, int height, Color dirty, Color clean) {
  mask_ = std::make_unique<PaintMask>(width, height);
  dirtyColor = dirty;
  cleanColor = clean;
  showClean_ = false;
  stroking_ = false;
  mask_->TakeChanged();  // the picture below starts as the fresh mask is
  look_ = Image(width, height);
  look_.Fill(dirty);
  RenderSystem* render = engine().Get<RenderSystem>();
  if (render) {
    // On a repeated Setup the earlier texture is given back before its id is overwritten.
    render->ReleaseTexture(texture_);
    texture_ = render->CreateTexture(look_);
  }
  // The plane is made as a child of this object, and a later Setup reuses it with the new texture.
  if (!view_) {
    GameObject* o = gameObject().scene().CreateObject("Paint", &transform());
    o->transform().SetLocalPosition({0, kAboveTop, 0});
    view_.Reset(o->AddComponent<MeshRenderer>(PrimitiveType::Plane, Color::White()));
  }
  view_->material.texture = texture_;
}

int64_t PaintableSurface::PaintTo(Vec2 uv, float radius) {
  if (!mask_) return 0;
  // A new stroke starts and ends at uv, so it dabs in place; later calls join up with the last
  // point.
  const Vec2 from = stroking_ ? last_ : uv;
  stroking_ = true;
  last_ = uv;
  return mask_->Stroke(from, uv, radius);
}

void PaintableSurface::ShowClean() {
  if (!mask_) return;
  // From here on Redraw leaves the picture alone until the next Setup, though strokes still change
  // the mask and its count.
  showClean_ = true;
  mask_->TakeChanged();
  look_.Fill(cleanColor);
  Upload({0, 0, look_.width, look_.height});
}

void PaintableSurface::LateUpdate() { Redraw(); }

void PaintableSurface::OnDestroy() {
  if (RenderSystem* render = engine().Get<RenderSystem>()) render->ReleaseTexture(texture_);
  texture_ = 0;
}

void PaintableSurface::Redraw() {
  if (!mask_) return;
  const ImageRect rect = mask_->TakeChanged();
  if (rect.empty() || showClean_) return;
  for (int y = rect.y; y < rect.y + rect.height; ++y)
    for (int x = rect.x; x < rect.x + rect.width; ++x) look_.Set(x, y, mask_->IsClean(x, y) ? cleanColor : dirtyColor);
  Upload(rect);
}

void PaintableSurface::Upload(ImageRect rect) {
  RenderSystem* render = engine().Get<RenderSystem>();
  if (render && texture_ != 0) render->UpdateTextureRegion(texture_, look_, rect);
}

}  // namespace engine
