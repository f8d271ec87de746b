#pragma once
// A perspective camera looking along its transform's forward (+Z), up along its up (+Y).
// Screen points are window pixels, origin top left, y down (the coordinates of Input), with
// z the distance in front of the camera in world units. Viewport points are fractions of the
// window, (0, 0) bottom left to (1, 1) top right. The window size comes from the platform.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class CameraBackground { SolidColor, Gradient };

class Camera : public Component {
 public:
  ~Camera() override;

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  CameraBackground background = CameraBackground::Gradient;
  Color backgroundColor = Color::Hex(0xF7D9C4);  // solid
  Color gradientTop = Color::Hex(0xFFE8D6);
  Color gradientBottom = Color::Hex(0xF4C7B5);
  // The viewport point the camera looks straight through (a lens shift): (0.5, 0.5) is the
  // window's centre; (0.5, 0.7) shows what lies ahead higher up, over a panel that covers the
  // lower part of the window. The field of view still spans the whole window height.
  Vec2 viewCentre{0.5f, 0.5f};

  // The enabled main camera of the current engine (null when there is none).
  static Camera* main();
  bool isMain() const { return main_; }
  void SetMain(bool main) { main_ = main; }

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Mat4 worldToCameraMatrix() const;  // view matrix, looking down -Z as OpenGL expects
  Mat4 projectionMatrix() const;

  Ray ScreenPointToRay(Vec2 screen) const;  // starts on the near plane
  Ray ViewportPointToRay(Vec2 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  // A movement on screen as fractions of the window, y up (for dragging the view around).
  Vec2 ScreenDeltaToViewport(Vec2 screenDelta) const;

 protected:
  void Awake() override;

 private:
  Vec3 ViewportDirection(Vec2 viewport) const;  // camera space, z = 1
  bool main_ = false;
};

}  // namespace engine
