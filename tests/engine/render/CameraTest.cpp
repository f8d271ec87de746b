/*
 * Checks that the camera's conversions between world, screen, viewport and rays agree with one
 * another and with the matrices used for drawing. The fixture builds a fresh world for each test
 * and window size, with a camera at eye aimed at target, so target is the point expected at the
 * view centre. Tests send points out and back through pairs of conversions and compare within
 * small tolerances. The last test needs no fixture and follows which camera counts as main as
 * cameras are switched off, destroyed and promoted.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RenderWorld.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Removes from d its part along the ray and measures what is left, which is right only for a unit
// direction. It treats the ray as an endless line, so a point behind the origin can also give 0; a
// caller that cares must check the sign of the dot product itself.
float DistanceFromRay(const Ray& ray, Vec3 p) {
  Vec3 d = p - ray.origin;
  return (d - ray.direction * Dot(d, ray.direction)).Length();
}

struct WindowCase {
  int width, height;
};

class CameraConversions : public ::testing::TestWithParam<WindowCase> {
 protected:
  CameraConversions() : world(GetParam().width, GetParam().height) {
    camera = world.AddCamera(eye, target);
    camera->fieldOfView = 45;
  }
  float W() const { return static_cast<float>(GetParam().width); }
  float H() const { return static_cast<float>(GetParam().height); }

  const Vec3 eye{1, 2, -6};
  const Vec3 target{0.5f, 0.3f, 1};
  RenderWorld world;
  Camera* camera = nullptr;
};

TEST_P(CameraConversions, RayThroughScreenCentreHitsTheLookAtPoint) {
  Ray ray = camera->ScreenPointToRay({W() / 2, H() / 2});
  EXPECT_NEAR(ray.direction.Length(), 1, 1e-5f);
  EXPECT_LT(DistanceFromRay(ray, target), 1e-3f);
  EXPECT_GT(Dot(target - ray.origin, ray.direction), 0) << "the target is in front";
  // The ray starts on the near plane.
  EXPECT_NEAR(Dot(ray.origin - eye, camera->transform().forward()), camera->nearClipPlane, 1e-4f);
}

TEST_P(CameraConversions, WorldToScreenRoundTripsAndKeepsDepth) {
  const Vec3 points[] = {target, {0, 0, 0}, {-2, 1, 3}, {3, -1, 10}, {0.2f, 2.5f, -3}};
  for (Vec3 p : points) {
    Vec3 s = camera->WorldToScreenPoint(p);
    // Screen z is the depth along the camera's forward axis, not the straight distance to the eye,
    // and ScreenToWorldPoint needs it to find the way back.
    EXPECT_NEAR(s.z, Dot(p - eye, camera->transform().forward()), 1e-3f);
    ExpectNear(camera->ScreenToWorldPoint(s), p);
    // A ray through the projected point passes through the point.
    EXPECT_LT(DistanceFromRay(camera->ScreenPointToRay({s.x, s.y}), p), 2e-3f);
  }
  Vec3 centre = camera->WorldToScreenPoint(target);
  EXPECT_NEAR(centre.x, W() / 2, 1e-2f);
  EXPECT_NEAR(centre.y, H() / 2, 1e-2f);
}

TEST_P(CameraConversions, ScreenIsYDownAndViewportIsYUp) {
  // A point up and to the right of the view centre lands right of centre and above it,
  // which on screen means a smaller y.
  Vec3 upRight = target + camera->transform().up() * 0.5f + camera->transform().right() * 0.5f;
  Vec3 s = camera->WorldToScreenPoint(upRight);
  EXPECT_GT(s.x, W() / 2);
  EXPECT_LT(s.y, H() / 2);
  Vec3 v = camera->WorldToViewportPoint(upRight);
  EXPECT_GT(v.x, 0.5f);
  EXPECT_GT(v.y, 0.5f);
}

// Viewport y is 1 - y / H, so screen y 0 becomes 1 and screen y H becomes 0, while z passes
// through unchanged. The tolerance is looser towards the screen because those values are in
// pixels.
TEST_P(CameraConversions, ViewportConversionsUseTheWindowSize) {
  struct Corner { Vec3 screen, viewport; };
  const Corner corners[] = {
      {{0, 0, 4}, {0, 1, 4}},             // top left
      {{W(), H(), 4}, {1, 0, 4}},         // bottom right
      {{W() / 2, H() / 2, 1}, {0.5f, 0.5f, 1}},
      {{W() / 4, H(), 2}, {0.25f, 0, 2}},
  };
  for (const Corner& c : corners) {
    ExpectNear(camera->ScreenToViewportPoint(c.screen), c.viewport, 1e-5f);
    ExpectNear(camera->ViewportToScreenPoint(c.viewport), c.screen, 1e-2f);
  }
  // A delta is scaled and its y negated, without the "1 -" that a position gets: H / 5 down gives
  // -0.2, not 0.8.
  Vec2 d = camera->ScreenDeltaToViewport({W() / 10, H() / 5});
  EXPECT_NEAR(d.x, 0.1f, 1e-6f);
  EXPECT_NEAR(d.y, -0.2f, 1e-6f) << "dragging down the screen moves down the viewport";
}

TEST_P(CameraConversions, TopEdgeRayIsHalfTheFieldOfViewAboveForward) {
  Ray ray = camera->ScreenPointToRay({W() / 2, 0});
  Vec3 forward = camera->transform().forward();
  // The acos of a dot product is the angle only if both vectors have unit length. The field of
  // view is vertical, so 45 degrees gives 22.5 here whatever the window's width.
  float angle = std::acos(Dot(ray.direction, forward)) * kRad2Deg;
  EXPECT_NEAR(angle, camera->fieldOfView / 2, 1e-2f);
  EXPECT_GT(Dot(ray.direction, camera->transform().up()), 0);
}

// The matrices the renderer draws with put a point where the conversions say it is.
TEST_P(CameraConversions, DrawMatricesAgreeWithTheConversions) {
  Mat4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
  const Vec3 points[] = {target, {-1, 0.5f, 2}, {2, 1, 0}};
  for (Vec3 p : points) {
    Vec3 ndc = viewProjection.MultiplyPoint(p);
    Vec3 v = camera->WorldToViewportPoint(p);
    // Maps -1..1 to 0..1. Neither axis is flipped, since viewport y already points up.
    EXPECT_NEAR(ndc.x * 0.5f + 0.5f, v.x, 1e-4f);
    EXPECT_NEAR(ndc.y * 0.5f + 0.5f, v.y, 1e-4f);
    EXPECT_GT(ndc.z, -1);
    EXPECT_LT(ndc.z, 1);
  }
}

// A lens shift moves what the camera looks at to another spot of the window; picking, the
// conversions and the drawn image must all move together.
TEST_P(CameraConversions, ShiftedViewCentreMovesPickingAndDrawingTogether) {
  // The centre is in viewport units with y up. In a 450 x 800 window it lands at screen (180,
  // 240), as 1 - 0.7 = 0.3 of the height.
  camera->viewCentre = {0.4f, 0.7f};
  Vec3 centre = camera->WorldToScreenPoint(target);
  EXPECT_NEAR(centre.x, W() * 0.4f, 1e-2f);
  EXPECT_NEAR(centre.y, H() * 0.3f, 1e-2f) << "higher up the window, which is a smaller screen y";
  EXPECT_LT(DistanceFromRay(camera->ScreenPointToRay({W() * 0.4f, H() * 0.3f}), target), 1e-3f);
  // Built after viewCentre is set, because the product is a plain value that would not pick up a
  // later shift.
  Mat4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
  const Vec3 points[] = {target, {-1, 0.5f, 2}, {2, 1, 0}};
  for (Vec3 p : points) {
    Vec3 s = camera->WorldToScreenPoint(p);
    ExpectNear(camera->ScreenToWorldPoint(s), p);
    Vec3 ndc = viewProjection.MultiplyPoint(p);
    Vec3 v = camera->WorldToViewportPoint(p);
    EXPECT_NEAR(ndc.x * 0.5f + 0.5f, v.x, 1e-4f);
    EXPECT_NEAR(ndc.y * 0.5f + 0.5f, v.y, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, CameraConversions,
                         ::testing::Values(WindowCase{450, 800}, WindowCase{1080, 1920}, WindowCase{800, 300}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique, hence "450x800".
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(CameraMain, IsTheActiveCameraMarkedMain) {
  RenderWorld world;
  Camera* side = world.AddCamera({5, 0, 0}, {0, 0, 0}, false);
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* main = world.AddCamera({0, 0, -5}, {0, 0, 0}, true);
  EXPECT_EQ(Camera::main(), main);
  main->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Switched on again first, so that the null after the step comes from the destruction and not
  // from the object being inactive.
  main->gameObject().SetActive(true);
  main->gameObject().Destroy();
  world.host.Step();
  EXPECT_EQ(Camera::main(), nullptr);
  side->SetMain(true);
  EXPECT_EQ(Camera::main(), side);
}

}  // namespace
}  // namespace engine
