#pragma once
// A coloured rectangle, optionally rounded, showing a sprite, cut by a fill amount. With a
// clear colour and raycastTarget on it is an input blocker: invisible, it swallows touches.
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  Sprite sprite;
  float cornerRadius = 0;  // canvas units
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  bool preserveAspect = false;  // fit the sprite's square cell inside the rectangle

  void Populate(const DrawContext& context, std::vector<UiQuad>& out) override;
};

}  // namespace engine::ui
