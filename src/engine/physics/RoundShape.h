#pragma once
// Dimensions of a capsule or cylinder standing along `axis`, scaled by the object: the radius
// by the larger of the two cross axes, the height by the axis itself.
#include "engine/physics/Axis.h"
#include "engine/physics/BulletMath.h"

namespace engine {

struct RoundShape {
  int axis;
  float radius;
  float height;

  static RoundShape Scaled(Axis axis, float radius, float height, Vec3 scale) {
    int a = static_cast<int>(axis);
    float along = a == 0 ? scale.x : (a == 1 ? scale.y : scale.z);
    float across = a == 0 ? std::fmax(scale.y, scale.z) : (a == 1 ? std::fmax(scale.x, scale.z) : std::fmax(scale.x, scale.y));
    return {a, std::fmax(std::fabs(radius) * across, 1e-4f), std::fmax(std::fabs(height) * along, 0.0f)};
  }
};

}  // namespace engine
