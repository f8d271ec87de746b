#pragma once
// The studio camera on the main menu: drag to pan, pinch or the mouse wheel to zoom. The pan
// range grows as the view narrows, so every room stays reachable when zoomed in, and shrinks
// to nothing at the widest view, where the whole building is in sight.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "roles/IStudioCamera.h"

namespace engine {
class Input;
}

class MainCameraIdle : public engine::Component, public IStudioCamera {
 public:
  static constexpr float PanSpeed = 20;
  static constexpr float ZoomSpeedTouch = 0.1f;
  static constexpr float ZoomSpeedMouse = 4;
  static constexpr float kCameraZ = 3;
  static constexpr float kNarrowestFov = 30;
  // A room in focus fills the narrowest view, reached in half a second.
  static constexpr float kFlySeconds = 0.5f;

  std::array<float, 2> BoundsX{-36.01f, -36.03f};
  std::array<float, 2> BoundsY{-13, -4};
  std::array<float, 2> ZoomBounds{30, 70};
  engine::Ref<engine::Camera> cam;
  engine::Vec3 lastPanPosition;
  int panFingerId = 0;
  bool wasZoomingLastFrame = false;
  std::array<engine::Vec2, 2> lastZoomPositions{};
  float zoomDistance = 0;

  // The controller of the running scene (null when there is none).
  static MainCameraIdle* Current();

  // Widest view, centred. The pan range is narrowed to match, so the view cannot be dragged
  // off the building until the player zooms in.
  void ResetPosition() override;
  void TutorialCamera() override { ResetPosition(); }
  // The pan range of the fully zoomed-in view.
  void UpdateBound();

  // IStudioCamera, for the economy and the tutorial.
  float Aspect() const override;
  void SetZoomUpperBound(float fov) override { ZoomBounds[1] = fov; }
  void EnableController(bool enabled) override { SetEnabled(enabled); }
  void ShowVocalStudio() override;
  void UpdateBounds() override { UpdateBound(); }
  // Glides to a camera point (local x, y) and field of view.
  void FlyTo(engine::Vec2 point, float fov, float seconds);
  // Glides to the point that frames a room (UPGRADE_TYPE value) as the studio's layout has it.
  void FlyToRoom(int32_t type);

  void PanCamera(engine::Vec2 screen);
  void ZoomCamera(float offset, float speed);
  // The game manager's widest field of view (the upper zoom bound until it is known).
  float MaxFov() const;
  // Whether the player may move the camera this frame (record loaded, tutorial over, main
  // menu showing with the upgrade panel collapsed on the first tab).
  bool InputAllowed() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetBounds(float g);
  void HandleTouch(const engine::Input& input);
  void HandleMouse(const engine::Input& input);
  bool PointerOverUi() const;
  bool pressOnUi_ = false;  // the current press began on a screen, not on the studio
};
