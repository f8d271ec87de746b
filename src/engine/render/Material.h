#pragma once
// Surface look of a renderer: a flat colour lit by the scene light, plus emission that glows
// regardless of light. Each renderer holds its own copy, so changing one changes one object.
#include "engine/core/Math.h"
#include "engine/render/TextureId.h"

namespace engine {

struct Material {
  Color color = Color::White();  // alpha below 1 draws it see-through, after the solid ones
  Color emission = Color::Black();
  // A picture that multiplies the colour, laid straight down onto the shape's local XZ plane:
  // u along x and v along z across -0.5..0.5 (the whole of a plane, a box's top face). 0: none.
  TextureId texture = 0;
  bool operator==(const Material&) const = default;
};

}  // namespace engine
