/*
 * Moves the studio camera by player input and by scripted glides. Update first asks InputAllowed,
 * then passes the frame to HandleTouch or HandleMouse, which end in PanCamera and ZoomCamera. The
 * field of view and the pan range are tied together: ZoomCamera and ResetPosition set both, and
 * PanCamera clamps to the range they left. Drags are measured from lastPanPosition, so a new press
 * has to set it before any panning.
 */
#include "world/MainCameraIdle.h"

#include "economy/GameManager.h"
#include "economy/UPGRADE_TYPE.h"
#include "common/UISTATE.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderTweens.h"
#include "engine/ui/UiSystem.h"
#include "world/ResourceManager.h"

namespace {

engine::Ref<MainCameraIdle> current;

// As the engine's float clamp, but defined for a reversed range: below the minimum gives the
// minimum, otherwise above the maximum gives the maximum.
float ClampTo(float value, const std::array<float, 2>& range) {
  // The starting BoundsX is such a reversed range: 0 gives -36.03 and -40 gives -36.01.
  if (value < range[0]) return range[0];
  if (value > range[1]) return range[1];
  return value;
}

}  // namespace

MainCameraIdle* MainCameraIdle::Current() {
  // The cached controller is reused while it exists; otherwise the scene is searched and the
  // result kept for the next call.
  if (MainCameraIdle* c = current.Get()) return c;
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return nullptr;
  MainCameraIdle* found = engine->scene().FindObjectOfType<MainCameraIdle>(true);
  current.Reset(found);
  return found;
}

void MainCameraIdle::Awake() {
  current.Reset(this);
  if (!cam) cam.Reset(gameObject().GetComponent<engine::Camera>());
}

float MainCameraIdle::MaxFov() const {
  GameManager* manager = GameManager::Instance();
  return manager && manager->maxFov > 0 ? manager->maxFov : ZoomBounds[1];
}

void MainCameraIdle::SetBounds(float g) {
  // g is how many degrees the view is narrower than the widest. With g = 40, x runs from -13.33 to
  // 13.33 and y from -8 to 14.67; with g = 0 both are pinned to 0.
  BoundsX = {-g / 3, g / 3};
  BoundsY = {-0.2f * g, 0.36666667f * g};
}

void MainCameraIdle::UpdateBound() { SetBounds(MaxFov() - kNarrowestFov); }

void MainCameraIdle::ResetPosition() {
  // FlyTo registers its move under this transform, so this stops a glide that would otherwise
  // carry the camera away from the centre again.
  engine::Tweens::Kill(&transform());
  if (auto* camera = cam.Get()) {
    engine::Tweens::Kill(camera);
    camera->fieldOfView = MaxFov();
  }
  transform().SetLocalPosition({0, 0, kCameraZ});
  SetBounds(0);
}

void MainCameraIdle::FlyTo(engine::Vec2 point, float fov, float seconds) {
  // The pan range is left alone here. UpdateBound sets the one for the narrowest view; without it
  // the next drag clamps to the old range.
  engine::Tweens::LocalMove(transform(), {point.x, point.y, kCameraZ}, seconds).SetTarget(&transform());
  if (auto* camera = cam.Get()) {
    engine::Tweens::Kill(camera);
    engine::RenderTweens::FieldOfView(*camera, fov, seconds);
  }
}

float MainCameraIdle::Aspect() const {
  const engine::Camera* camera = cam.Get();
  return camera ? camera->aspect() : NullStudioCamera::Instance().Aspect();
}

void MainCameraIdle::FlyToRoom(int32_t type) {
  ResourceManager* resources = ResourceManager::Instance();
  const WorldData& layout = resources ? resources->data : WorldData::Current();
  FlyTo(layout.Room(type).focus, kNarrowestFov, kFlySeconds);
}

// The first-run tutorial shows the vocal studio to the player.
void MainCameraIdle::ShowVocalStudio() { FlyToRoom(static_cast<int32_t>(UPGRADE_TYPE::VOCAL)); }

bool MainCameraIdle::InputAllowed() const {
  GameManager* manager = GameManager::Instance();
  // Without a manager or a loaded record input stays blocked, whereas a missing ResourceManager
  // further down allows it, as there are no screens to ask.
  if (!manager || !manager->userData || manager->Tutorial()) return false;
  ResourceManager* resources = ResourceManager::Instance();
  if (!resources) return true;
  return resources->screens->CurrentState() == UISTATE::MENU && !resources->screens->MenuBusy();
}

bool MainCameraIdle::PointerOverUi() const {
  auto* ui = engine().Get<engine::ui::UiSystem>();
  return ui && ui->pointerOverUi();
}

void MainCameraIdle::Update() {
  if (!InputAllowed()) return;
  engine::Platform* platform = engine::Platform::Of(engine());
  if (!platform) return;
  const engine::Input& input = platform->input();
  // wasZoomingLastFrame keeps the touch path for one more frame after a pinch, so that HandleTouch
  // can clear the flag and hand over to a drag.
  if (input.touchCount() >= 2 || wasZoomingLastFrame)
    HandleTouch(input);
  else
    HandleMouse(input);
}

void MainCameraIdle::HandleTouch(const engine::Input& input) {
  const auto& touches = input.touches();
  if (touches.size() == 2) {
    const std::array<engine::Vec2, 2> pair{touches[0].position, touches[1].position};
    // The first frame of a pinch just records the fingers, as there is no earlier distance to
    // compare. Fingers going from 200 to 260 pixels apart then give 60 * 0.1, a view 6 degrees
    // narrower.
    if (wasZoomingLastFrame) {
      const float now = (pair[0] - pair[1]).Length();
      const float before = (lastZoomPositions[0] - lastZoomPositions[1]).Length();
      ZoomCamera(now - before, ZoomSpeedTouch);
    }
    lastZoomPositions = pair;
    wasZoomingLastFrame = true;
    return;
  }
  // A pinch that loses a finger goes on as a drag from where that finger is now, not from
  // where the last drag ended.
  if (wasZoomingLastFrame && touches.size() == 1) {
    lastPanPosition = {touches[0].position.x, touches[0].position.y, 0};
    panFingerId = touches[0].fingerId;
  }
  wasZoomingLastFrame = false;
  if (touches.size() != 1) return;
  const engine::Touch& touch = touches[0];
  if (touch.phase == engine::PointerPhase::Began) {
    lastPanPosition = {touch.position.x, touch.position.y, 0};
    panFingerId = touch.fingerId;
    pressOnUi_ = PointerOverUi();
  } else if (touch.phase == engine::PointerPhase::Moved && touch.fingerId == panFingerId && !pressOnUi_) {
    PanCamera(touch.position);
  }
}

void MainCameraIdle::HandleMouse(const engine::Input& input) {
  const engine::Vec2 mouse = input.mousePosition();
  if (input.GetMouseButtonDown()) {
    lastPanPosition = {mouse.x, mouse.y, 0};
    // Where the press began decides for the whole drag, so one started on a screen does not pan
    // even after it leaves that screen.
    pressOnUi_ = PointerOverUi();
  } else if (input.GetMouseButton() && !pressOnUi_) {
    PanCamera(mouse);
  }
  // A wheel over a screen scrolls that screen, not the studio.
  if (!PointerOverUi()) ZoomCamera(input.wheelDelta(), ZoomSpeedMouse);
}

void MainCameraIdle::PanCamera(engine::Vec2 screen) {
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  // Last minus current, so the camera moves against the drag and the studio follows the pointer. A
  // viewport delta of 0.1 becomes 2 units.
  const engine::Vec2 d = camera->ScreenDeltaToViewport({lastPanPosition.x - screen.x, lastPanPosition.y - screen.y});
  engine::Vec3 p = transform().localPosition() + transform().localRotation() * engine::Vec3{d.x * PanSpeed, d.y * PanSpeed, 0};
  p.x = ClampTo(p.x, BoundsX);
  p.y = ClampTo(p.y, BoundsY);
  // The rotated step can have a depth part, so z is put back to keep the camera at its fixed
  // distance.
  p.z = kCameraZ;
  transform().SetLocalPosition(p);
  lastPanPosition = {screen.x, screen.y, 0};
}

void MainCameraIdle::ZoomCamera(float offset, float speed) {
  // Frames without wheel movement end here; otherwise they would stop a running glide and hide the
  // info panels.
  if (offset == 0) return;
  engine::Camera* camera = cam.Get();
  if (!camera) return;
  engine::Tweens::Kill(camera);  // the player's zoom wins over a glide still running
  camera->fieldOfView = ClampTo(camera->fieldOfView - offset * speed, ZoomBounds);
  // Must follow the new field of view: with a widest view of 70, zooming to 50 gives g = 20 and an
  // x range of about 6.67 either way.
  SetBounds(MaxFov() - camera->fieldOfView);
  ResourceManager* resources = ResourceManager::Instance();
  if (resources && resources->envi) resources->envi->HidePanels();
}
