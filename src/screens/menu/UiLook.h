#pragma once
// What a template gives an image for one state: its sprite (an icon, or none for a plain panel)
// and its colour. The menu swaps whole looks (a tab selected or not, a row's tier background).
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

struct UiLook {
  engine::ui::Sprite sprite;
  engine::Color color = engine::Color::White();

  void ApplyTo(engine::ui::Image& image) const {
    image.sprite = sprite;
    image.color = color;
  }
};
