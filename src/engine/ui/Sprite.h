#pragma once
// What an Image shows: nothing (a plain colour), an icon of the icon sheet, or a region of a
// texture made through the renderer.
#include "engine/core/Math.h"
#include "engine/render/UiDrawList.h"

namespace engine::ui {

struct Sprite {
  int icon = -1;          // >= 0: icon sheet index
  TextureId texture = 0;  // used when icon < 0; 0 with icon < 0: no sprite
  Vec2 uvMin{0, 0}, uvMax{1, 1};

  static Sprite Icon(int index) { Sprite s; s.icon = index; return s; }
  static Sprite Texture(TextureId id, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1}) {
    Sprite s; s.texture = id; s.uvMin = uvMin; s.uvMax = uvMax; return s;
  }
  bool empty() const { return icon < 0 && texture == 0; }
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine::ui
