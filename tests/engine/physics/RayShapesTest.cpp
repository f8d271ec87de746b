// The exact shape tests behind ray casts: where a ray enters, with which normal and, on boxes
// and planes, where on the face.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/RayShapes.h"

namespace engine {
namespace {

constexpr float kTol = 1e-4f;

// One ray against one shape centred on the origin. When `hits` is false the fields after it are
// not checked.
struct ShapeCase {
  std::string name;
  std::function<bool(Vec3, Vec3, ShapeHit&)> shape;
  Vec3 origin, direction;
  bool hits;
  float distance;
  Vec3 normal;
  Vec2 uv;
};

// Each of these builders binds the sizes of a shape and leaves a callable with one common
// signature, so a single test body serves all shapes. The edge of a box belongs to it: with half
// sizes 1, 2, 3 a ray straight down at x 1, z 3 hits the corner, while x 1.01 misses.
auto Box(Vec3 half) { return [=](Vec3 o, Vec3 d, ShapeHit& h) { return RayBox(o, d, half, h); }; }
auto Sphere(float r) { return [=](Vec3 o, Vec3 d, ShapeHit& h) { return RaySphere(o, d, r, h); }; }
// Axis 0 is X, 1 is Y and 2 is Z. halfSegment leaves out the caps, so radius 1 with halfSegment 1
// reaches 2 from the centre.
auto Capsule(int axis, float r, float halfSegment) {
  return [=](Vec3 o, Vec3 d, ShapeHit& h) { return RayCapsule(o, d, axis, r, halfSegment, h); };
}
// Unlike the capsule's halfSegment, halfHeight is the full reach along the axis.
auto Cylinder(int axis, float r, float halfHeight) {
  return [=](Vec3 o, Vec3 d, ShapeHit& h) { return RayCylinder(o, d, axis, r, halfHeight, h); };
}
auto Plane(Vec2 half) { return [=](Vec3 o, Vec3 d, ShapeHit& h) { return RayPlane(o, d, half, h); }; }

// All of unit length, so the expected distances are plain lengths.
const Vec3 kDown{0, -1, 0}, kUp{0, 1, 0}, kLeft{-1, 0, 0}, kRight{1, 0, 0}, kBack{0, 0, -1}, kAhead{0, 0, 1};

// The three suites below share this class and its one test. Test names may not contain spaces, so
// each suite's name function turns them into underscores.
class RayShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(RayShapes, EntersWhereExpected) {
  const ShapeCase& c = GetParam();
  ShapeHit hit;
  ASSERT_EQ(c.shape(c.origin, c.direction, hit), c.hits);
  // After an expected miss there is no hit to compare.
  if (!c.hits) return;
  // The slanted case starts at (-2, 3) and drops 2 to reach the top at y 1, moving 2 sideways as
  // well, so it travels 2 * sqrt(2) and lands at x 0, the middle of the face.
  EXPECT_NEAR(hit.distance, c.distance, kTol);
  EXPECT_NEAR(hit.normal.x, c.normal.x, kTol);
  EXPECT_NEAR(hit.normal.y, c.normal.y, kTol);
  EXPECT_NEAR(hit.normal.z, c.normal.z, kTol);
  // On the front face of the box x -0.5 lies a quarter of the way from -1 to 1, so u is 0.25. Seen
  // from the back u runs the other way, which is why that case uses x +0.5 for the same 0.25.
  // Round shapes expect the uv of an empty Vec2.
  EXPECT_NEAR(hit.uv.x, c.uv.x, kTol);
  EXPECT_NEAR(hit.uv.y, c.uv.y, kTol);
}

// A 2 x 4 x 6 box (half 1, 2, 3); each face hit a quarter of the way along its u and v.
INSTANTIATE_TEST_SUITE_P(BoxFaces, RayShapes, ::testing::Values(
    ShapeCase{"front", Box({1, 2, 3}), {-0.5f, -1, -10}, kAhead, true, 7, {0, 0, -1}, {0.25f, 0.25f}},
    ShapeCase{"back", Box({1, 2, 3}), {0.5f, -1, 10}, kBack, true, 7, {0, 0, 1}, {0.25f, 0.25f}},
    ShapeCase{"right", Box({1, 2, 3}), {10, -1, -1.5f}, kLeft, true, 9, {1, 0, 0}, {0.25f, 0.25f}},
    ShapeCase{"left", Box({1, 2, 3}), {-10, -1, 1.5f}, kRight, true, 9, {-1, 0, 0}, {0.25f, 0.25f}},
    ShapeCase{"top", Box({1, 2, 3}), {-0.5f, 10, -1.5f}, kDown, true, 8, {0, 1, 0}, {0.25f, 0.25f}},
    ShapeCase{"bottom", Box({1, 2, 3}), {-0.5f, -10, 1.5f}, kUp, true, 8, {0, -1, 0}, {0.25f, 0.25f}},
    ShapeCase{"corner of top face", Box({1, 2, 3}), {1, 10, 3}, kDown, true, 8, {0, 1, 0}, {1, 1}},
    ShapeCase{"slanted onto top", Box({1, 1, 1}), {-2, 3, 0}, Vec3{1, -1, 0}.Normalized(), true,
              2 * 1.41421356f, {0, 1, 0}, {0.5f, 0.5f}},
    ShapeCase{"beside", Box({1, 2, 3}), {1.01f, 10, 0}, kDown, false, 0, {}, {}},
    ShapeCase{"pointing away", Box({1, 2, 3}), {0, 10, 0}, kUp, false, 0, {}, {}},
    ShapeCase{"from inside", Box({1, 2, 3}), {0, 0, 0}, kUp, false, 0, {}, {}}),
    [](const auto& info) { std::string n = info.param.name; std::replace(n.begin(), n.end(), ' ', '_'); return n; });

// Off-centre hits follow from Pythagoras. On a sphere of radius 2, a ray at height 1 enters sqrt(4
// - 1) = 1.732 before the centre, so the distance is 10 - 1.732 and the normal is (0, 1, -1.732) /
// 2. On the capsule's shoulder, height 1.5 is 0.5 above the cap's centre, which leaves sqrt(1 -
// 0.25) = 0.866. Rays that start inside a shape count as misses.
INSTANTIATE_TEST_SUITE_P(RoundShapes, RayShapes, ::testing::Values(
    ShapeCase{"sphere", Sphere(2), {0, 0, -10}, kAhead, true, 8, {0, 0, -1}, {}},
    ShapeCase{"sphere off centre", Sphere(2), {0, 1, -10}, kAhead, true, 10 - 1.7320508f, {0, 0.5f, -0.8660254f}, {}},
    ShapeCase{"sphere grazed past", Sphere(2), {0, 2.01f, -10}, kAhead, false, 0, {}, {}},
    ShapeCase{"sphere from inside", Sphere(2), {0, 1, 0}, kAhead, false, 0, {}, {}},
    // Capsule along Y: radius 1, straight part from y -1 to 1.
    ShapeCase{"capsule side", Capsule(1, 1, 1), {-10, 0.5f, 0}, kRight, true, 9, {-1, 0, 0}, {}},
    ShapeCase{"capsule top cap", Capsule(1, 1, 1), {0, 10, 0}, kDown, true, 8, {0, 1, 0}, {}},
    ShapeCase{"capsule cap shoulder", Capsule(1, 1, 1), {-10, 1.5f, 0}, kRight, true, 10 - 0.8660254f,
              {-0.8660254f, 0.5f, 0}, {}},
    ShapeCase{"capsule along X", Capsule(0, 1, 1), {10, 0, 0}, kLeft, true, 8, {1, 0, 0}, {}},
    ShapeCase{"capsule from inside", Capsule(1, 1, 1), {0, 1.5f, 0}, kDown, false, 0, {}, {}},
    // Cylinder along Y: radius 1, height 4.
    ShapeCase{"cylinder side", Cylinder(1, 1, 2), {0, 1.9f, -10}, kAhead, true, 9, {0, 0, -1}, {}},
    ShapeCase{"cylinder top", Cylinder(1, 1, 2), {0.9f, 10, 0}, kDown, true, 8, {0, 1, 0}, {}},
    ShapeCase{"cylinder bottom", Cylinder(1, 1, 2), {0, -10, 0.5f}, kUp, true, 8, {0, -1, 0}, {}},
    ShapeCase{"cylinder along Z cap", Cylinder(2, 1, 2), {0, 0, -10}, kAhead, true, 8, {0, 0, -1}, {}},
    ShapeCase{"cylinder above its top edge", Cylinder(1, 1, 2), {0, 2.1f, -10}, kAhead, false, 0, {}, {}},
    ShapeCase{"cylinder from inside", Cylinder(1, 1, 2), {0, 0, 0}, kAhead, false, 0, {}, {}}),
    [](const auto& info) { std::string n = info.param.name; std::replace(n.begin(), n.end(), ' ', '_'); return n; });

// A 4 x 2 plane (half 2, 1) facing +Y.
INSTANTIATE_TEST_SUITE_P(Plane, RayShapes, ::testing::Values(
    ShapeCase{"from above", Plane({2, 1}), {1, 5, -0.5f}, kDown, true, 5, {0, 1, 0}, {0.75f, 0.25f}},
    ShapeCase{"from below", Plane({2, 1}), {1, -5, -0.5f}, kUp, false, 0, {}, {}},
    ShapeCase{"off the edge", Plane({2, 1}), {1, 5, 1.1f}, kDown, false, 0, {}, {}},
    ShapeCase{"edge on", Plane({2, 1}), {-5, 1, 0}, kRight, false, 0, {}, {}}),
    [](const auto& info) { std::string n = info.param.name; std::replace(n.begin(), n.end(), ' ', '_'); return n; });

}  // namespace
}  // namespace engine
