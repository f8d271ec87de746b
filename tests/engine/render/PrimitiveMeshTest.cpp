/*
 * Checks the geometry of the built-in shapes: flat normals that match the winding, the expected
 * bounding box and, for solids, a surface without holes. Two parameterised suites share the same
 * meshes, one over every listed shape and one over the closed ones. Vertices are read in plain
 * groups of three, one group per triangle, with no index list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/PrimitiveMesh.h"

namespace engine {
namespace {

struct ShapeCase {
  PrimitiveType type;
  Vec3 halfExtent;  // of the bounding box
  bool closed;
};

class PrimitiveShapes : public ::testing::TestWithParam<ShapeCase> {};

using Key = std::tuple<long, long, long>;
// Rounds to thousandths so that a corner computed separately for neighbouring triangles gives one
// key: 0.5 and 0.50001 both become 500. Distinct corners must therefore lie more than 0.001 apart.
Key Quantise(Vec3 p) { return {std::lround(p.x * 1000), std::lround(p.y * 1000), std::lround(p.z * 1000)}; }

TEST_P(PrimitiveShapes, FacesAreFlatAndPointOutward) {
  const PrimitiveMesh& mesh = GetPrimitiveMesh(GetParam().type);
  ASSERT_GT(mesh.triangleCount(), 0);
  ASSERT_EQ(mesh.vertices.size() % 3, 0u);
  for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
    const MeshVertex* v = &mesh.vertices[i];
    Vec3 n = v[0].normal;
    EXPECT_NEAR(n.Length(), 1, 1e-4f);
    EXPECT_EQ(v[1].normal, n);
    EXPECT_EQ(v[2].normal, n);
    // The normal is the face's own and agrees with the winding.
    Vec3 winding = Cross(v[1].position - v[0].position, v[2].position - v[0].position).Normalized();
    EXPECT_GT(Dot(winding, n), 0.999f) << "triangle " << i / 3;
    Vec3 centroid = (v[0].position + v[1].position + v[2].position) / 3.0f;
    // The shapes are convex and centred on the origin, so an outward normal points the same way as
    // the triangle's centre. An open shape lies in the plane y = 0, where that product would be 0,
    // so it must face up instead.
    if (GetParam().closed) EXPECT_GT(Dot(n, centroid), 0) << "triangle " << i / 3 << " faces inward";
    else EXPECT_GT(n.y, 0.999f);
  }
}

TEST_P(PrimitiveShapes, FitTheirDocumentedSize) {
  // The box starts inside out, so the first vertex replaces every bound.
  Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const MeshVertex& v : GetPrimitiveMesh(GetParam().type).vertices) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
  }
  Vec3 e = GetParam().halfExtent;
  EXPECT_NEAR(hi.x, e.x, 1e-4f);
  EXPECT_NEAR(lo.x, -e.x, 1e-4f);
  EXPECT_NEAR(hi.y, e.y, 1e-4f);
  EXPECT_NEAR(lo.y, -e.y, 1e-4f);
  // Round shapes reach their radius along z only up to the facet they stop on.
  EXPECT_NEAR(hi.z, e.z, 0.02f);
  EXPECT_NEAR(lo.z, -e.z, 0.02f);
}

class SolidShapes : public ::testing::TestWithParam<PrimitiveType> {};

// A closed, consistently wound surface uses every edge once in each direction.
TEST_P(SolidShapes, AreWatertight) {
  std::map<std::pair<Key, Key>, int> edges;
  const auto& v = GetPrimitiveMesh(GetParam()).vertices;
  // Counts directed edges: triangle a, b, c adds a-b, b-c and c-a, the modulo closing the loop. A
  // neighbour with the same winding runs the shared edge the other way, so a count of 2 means a
  // flipped or doubled triangle.
  for (size_t i = 0; i < v.size(); i += 3)
    for (int k = 0; k < 3; ++k) ++edges[{Quantise(v[i + k].position), Quantise(v[i + (k + 1) % 3].position)}];
  for (const auto& [edge, count] : edges) {
    EXPECT_EQ(count, 1);
    auto back = edges.find({edge.second, edge.first});
    EXPECT_TRUE(back != edges.end() && back->second == 1) << "an edge without its opposite";
  }
}

INSTANTIATE_TEST_SUITE_P(All, PrimitiveShapes,
                         ::testing::Values(ShapeCase{PrimitiveType::Box, {0.5f, 0.5f, 0.5f}, true},
                                           ShapeCase{PrimitiveType::Cylinder, {0.5f, 1, 0.5f}, true},
                                           ShapeCase{PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}, true},
                                           ShapeCase{PrimitiveType::Capsule, {0.5f, 1, 0.5f}, true},
                                           ShapeCase{PrimitiveType::Plane, {0.5f, 0, 0.5f}, false},
                                           ShapeCase{PrimitiveType::Disc, {0.5f, 0, 0.5f}, false}),
                         [](const auto& info) { return std::string(PrimitiveName(info.param.type)); });

// Plane and Disc are left out because their rim edges belong to one triangle only and have no
// opposite.
INSTANTIATE_TEST_SUITE_P(Closed, SolidShapes,
                         ::testing::Values(PrimitiveType::Box, PrimitiveType::Cylinder, PrimitiveType::Sphere,
                                           PrimitiveType::Capsule),
                         [](const auto& info) { return std::string(PrimitiveName(info.param)); });

}  // namespace
}  // namespace engine
