#pragma once
// The shapes every scene is built from, as flat-shaded triangle lists: each triangle carries
// its own face normal, which gives the low-poly look. All are centred on the origin:
//   Box      1 x 1 x 1
//   Cylinder diameter 1, height 2 (along Y), 12 sides
//   Sphere   diameter 1, 12 x 8 facets
//   Capsule  diameter 1, height 2 (along Y)
//   Plane    1 x 1 in XZ, facing +Y
//   Disc     diameter 1 in XZ, facing +Y, 16 sides
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PrimitiveType : uint8_t { Box, Cylinder, Sphere, Capsule, Plane, Disc };
constexpr int kPrimitiveTypeCount = 6;
const char* PrimitiveName(PrimitiveType type);

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
};

struct PrimitiveMesh {
  std::vector<MeshVertex> vertices;  // three per triangle, wound counter-clockwise seen from outside
  int triangleCount() const { return static_cast<int>(vertices.size() / 3); }
};

// Built once per type and shared.
const PrimitiveMesh& GetPrimitiveMesh(PrimitiveType type);

}  // namespace engine
