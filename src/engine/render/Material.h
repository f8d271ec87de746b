#pragma once
// Surface look of a renderer: a flat colour lit by the scene light, plus emission that glows
// regardless of light. Each renderer holds its own copy, so changing one changes one object.
#include "engine/core/Math.h"

namespace engine {

struct Material {
  Color color = Color::White();  // alpha below 1 draws it see-through, after the solid ones
  Color emission = Color::Black();
  bool operator==(const Material&) const = default;
};

}  // namespace engine
