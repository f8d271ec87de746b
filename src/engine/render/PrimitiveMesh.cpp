#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Every primitive is convex around the origin, so a face points outward when its normal
// leads away from the centre; flat ones (plane, disc) face +Y.
class FacetBuilder {
 public:
  void Triangle(Vec3 a, Vec3 b, Vec3 c) {
    Vec3 n = Cross(b - a, c - a);
    if (n.Length() < 1e-9f) return;
    Vec3 centroid = (a + b + c) / 3.0f;
    float outward = Dot(n, centroid);
    if (outward < -1e-6f || (outward <= 1e-6f && n.y < 0)) {
      std::swap(b, c);
      n = -n;
    }
    n = n.Normalized();
    mesh.vertices.push_back({a, n});
    mesh.vertices.push_back({b, n});
    mesh.vertices.push_back({c, n});
  }
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  PrimitiveMesh mesh;
};

Vec3 Ring(float radius, float y, int i, int sides) {
  float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

PrimitiveMesh BuildBox() {
  FacetBuilder b;
  const float h = 0.5f;
  Vec3 p[8];
  for (int i = 0; i < 8; ++i) p[i] = {(i & 1) ? h : -h, (i & 2) ? h : -h, (i & 4) ? h : -h};
  b.Quad(p[0], p[1], p[3], p[2]);  // back (-Z)
  b.Quad(p[4], p[5], p[7], p[6]);  // front (+Z)
  b.Quad(p[0], p[2], p[6], p[4]);  // left (-X)
  b.Quad(p[1], p[3], p[7], p[5]);  // right (+X)
  b.Quad(p[0], p[1], p[5], p[4]);  // bottom (-Y)
  b.Quad(p[2], p[3], p[7], p[6]);  // top (+Y)
  return b.mesh;
}

PrimitiveMesh BuildCylinder() {
  FacetBuilder b;
  const int sides = 12;
  for (int i = 0; i < sides; ++i) {
    Vec3 b0 = Ring(0.5f, -1, i, sides), b1 = Ring(0.5f, -1, i + 1, sides);
    Vec3 t0 = Ring(0.5f, 1, i, sides), t1 = Ring(0.5f, 1, i + 1, sides);
    b.Quad(b0, b1, t1, t0);
    b.Triangle({0, 1, 0}, t0, t1);
    b.Triangle({0, -1, 0}, b0, b1);
  }
  return b.mesh;
}

// A sphere of radius r cut at the equator with its halves moved to y = +-offset: the ring
// pair at the cut becomes the straight band of a capsule (and vanishes for a sphere).
void BuildRoundBody(FacetBuilder& b, float r, float offset, int sides, int halfRings) {
  struct RingAt { float radius, y; };
  std::vector<RingAt> rings;
  for (int i = 0; i <= 2 * halfRings; ++i) {
    float lat = kPi * 0.5f * (static_cast<float>(i) / static_cast<float>(halfRings) - 1.0f);  // -pi/2 .. pi/2
    bool pole = i == 0 || i == 2 * halfRings;
    float radius = pole ? 0.0f : r * std::cos(lat), y = r * std::sin(lat);
    if (i <= halfRings) rings.push_back({radius, y - offset});
    if (i >= halfRings) rings.push_back({radius, y + offset});
  }
  for (size_t k = 0; k + 1 < rings.size(); ++k)
    for (int side = 0; side < sides; ++side)
      b.Quad(Ring(rings[k].radius, rings[k].y, side, sides), Ring(rings[k].radius, rings[k].y, side + 1, sides),
             Ring(rings[k + 1].radius, rings[k + 1].y, side + 1, sides),
             Ring(rings[k + 1].radius, rings[k + 1].y, side, sides));
}

PrimitiveMesh BuildSphere() {
  FacetBuilder b;
  BuildRoundBody(b, 0.5f, 0, 12, 4);
  return b.mesh;
}

PrimitiveMesh BuildCapsule() {
  FacetBuilder b;
  BuildRoundBody(b, 0.5f, 0.5f, 12, 3);
  return b.mesh;
}

PrimitiveMesh BuildPlane() {
  FacetBuilder b;
  b.Quad({-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f});
  return b.mesh;
}

PrimitiveMesh BuildDisc() {
  FacetBuilder b;
  const int sides = 16;
  for (int i = 0; i < sides; ++i) b.Triangle({0, 0, 0}, Ring(0.5f, 0, i, sides), Ring(0.5f, 0, i + 1, sides));
  return b.mesh;
}

}  // namespace

const char* PrimitiveName(PrimitiveType type) {
  static constexpr std::array<const char*, kPrimitiveTypeCount> names = {"Box", "Cylinder", "Sphere",
                                                                         "Capsule", "Plane", "Disc"};
  return names[static_cast<int>(type)];
}

const PrimitiveMesh& GetPrimitiveMesh(PrimitiveType type) {
  static const std::array<PrimitiveMesh, kPrimitiveTypeCount> meshes = {
      BuildBox(), BuildCylinder(), BuildSphere(), BuildCapsule(), BuildPlane(), BuildDisc()};
  return meshes[static_cast<int>(type)];
}

}  // namespace engine
