/*
 * Converts between world, viewport and window pixel coordinates and supplies the matrices the
 * renderer draws with. The point conversions use the field of view, aspect and viewCentre directly
 * instead of inverting the matrices, so a change to the projection must be made in both places or
 * picking and drawing drift apart. Screen conversions go through viewport space, where y is
 * flipped. The transform's scale is left out throughout.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/ComponentRegistry.h"

namespace engine {

namespace {

// Screen pixels when no platform is registered (pure logic tests): the default window.
constexpr int kDefaultWidth = 450;
constexpr int kDefaultHeight = 800;

// Relies on a default Mat4 being the identity, so that only z changes sign.
Mat4 FlipZ() {
  Mat4 m;
  m.at(2, 2) = -1;
  return m;
}

}  // namespace

void Camera::Awake() { ComponentRegistry<Camera>::Add(this); }

Camera::~Camera() { ComponentRegistry<Camera>::Remove(this); }

Camera* Camera::main() {
  Engine* current = Engine::Current();
  if (!current) return nullptr;
  for (Camera* c : ComponentRegistry<Camera>::All())
    if (c->main_ && &c->engine() == current && c->IsActiveAndEnabled()) return c;
  return nullptr;
}

int Camera::pixelWidth() const {
  const Platform* p = Platform::Of(engine());
  // At least 1, because the aspect and the screen conversions divide by it.
  return p ? std::max(1, p->screenWidth()) : kDefaultWidth;
}

int Camera::pixelHeight() const {
  const Platform* p = Platform::Of(engine());
  return p ? std::max(1, p->screenHeight()) : kDefaultHeight;
}

float Camera::aspect() const {
  int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  Mat4 cameraToWorld = Mat4::TRS(t.position(), t.rotation(), Vec3::One());
  // The flip comes after the inverse: a point 5 units ahead has z = 5 in camera space and -5 in
  // the view.
  return FlipZ() * cameraToWorld.Inverse();
}

Mat4 Camera::projectionMatrix() const {
  Mat4 m = Mat4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
  // Clip w is the depth ahead (-z in camera space), so this adds the shift in normalised
  // device units at every depth.
  m.at(0, 2) -= viewCentre.x * 2 - 1;
  // With viewCentre.y = 0.7 this subtracts 0.4; multiplied by z = -depth and divided by w = depth
  // it moves the picture up by 0.4, from viewport 0.5 to 0.7.
  m.at(1, 2) -= viewCentre.y * 2 - 1;
  return m;
}

// Since z is 1, multiplying by a depth gives the point at that depth. At 60 degrees and a centred
// view, viewport y = 1 gives y = tan 30 = 0.577.
Vec3 Camera::ViewportDirection(Vec2 viewport) const {
  float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
  return {(viewport.x - viewCentre.x) * 2 * tanHalf * aspect(), (viewport.y - viewCentre.y) * 2 * tanHalf, 1};
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  Vec3 local = ViewportDirection(viewport);
  Quat rotation = transform().rotation();
  Vec3 origin = transform().position() + rotation * (local * nearClipPlane);
  return {origin, (rotation * local).Normalized()};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  Vec3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
  return ViewportPointToRay({v.x, v.y});
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 local = transform().rotation().Inverse() * (world - transform().position());
  // In the camera's own plane the division has no answer, so the centre with depth 0 is returned.
  // Behind the camera z is negative and x and y come out mirrored; callers should test z before
  // using them.
  if (std::fabs(local.z) < 1e-20f) return {0.5f, 0.5f, 0};
  float tanHalf = std::tan(fieldOfView * kDeg2Rad * 0.5f);
  float x = local.x / (local.z * tanHalf * aspect());
  float y = local.y / (local.z * tanHalf);
  return {x * 0.5f + viewCentre.x, y * 0.5f + viewCentre.y, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  // Undoes WorldToViewportPoint: viewport.z is the depth along the forward axis, not the distance
  // from the eye.
  Vec3 local = ViewportDirection({viewport.x, viewport.y}) * viewport.z;
  return transform().position() + transform().rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  // In a window 800 high, screen y = 200 becomes viewport y = 0.75.
  return {screen.x / static_cast<float>(pixelWidth()), 1.0f - screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()), (1.0f - viewport.y) * static_cast<float>(pixelHeight()),
          viewport.z};
}

Vec2 Camera::ScreenDeltaToViewport(Vec2 d) const {
  // A movement has no origin, so y only changes sign: 80 pixels down in a window 800 high is -0.1.
  return {d.x / static_cast<float>(pixelWidth()), -d.y / static_cast<float>(pixelHeight())};
}

}  // namespace engine
