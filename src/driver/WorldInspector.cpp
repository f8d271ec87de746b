/*
 * Finds scene objects, projects them into window pixels and judges whether a tap there would land
 * on them. No state is kept between calls: the scene, the main camera and the UI are asked afresh
 * each time. AimAt tests in the order that gives the most direct reason first, from the object
 * itself through the camera and window to whatever lies in front. Objects walks the tree from the
 * scene roots and reuses the projection behind ScreenPoint.
 */
#include "driver/WorldInspector.h"

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace driver {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

bool IsUnder(const GameObject* hit, const GameObject& target) {
  // Climbs from the hit towards the root, so a collider on a child counts as a hit on the target.
  // A null hit gives false.
  for (const GameObject* o = hit; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    if (o == &target) return true;
  return false;
}

std::string Quote(const GameObject& o) { return "'" + o.name() + "'"; }

std::optional<Vec2> Project(Vec3 world) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  Vec3 screen = camera->WorldToScreenPoint(world);
  // Written as a negated test so that a NaN depth is refused along with zero and negative ones.
  if (!(screen.z > 0)) return std::nullopt;
  return Vec2{screen.x, screen.y};
}

Vec3 AimPoint(const engine::Collider& collider) {
  // The collider's centre is in local space and may lie away from the object's origin, which is
  // the point ScreenPoint projects.
  return collider.gameObject().transform().TransformPoint(collider.center());
}

void Walk(GameObject& o, const std::function<void(GameObject&)>& visit) {
  if (o.hidden || o.destroyPending()) return;
  visit(o);
  for (engine::Transform* child : o.transform().children()) Walk(child->gameObject(), visit);
}

}  // namespace

GameObject* WorldInspector::Find(engine::Engine& engine, std::string_view name) {
  if (name.find('/') != std::string_view::npos) return engine.scene().Find(name);
  if (GameObject* active = engine.scene().FindByName(name, false)) return active;
  return engine.scene().FindByName(name, true);
}

std::optional<Vec2> WorldInspector::ScreenPoint(const GameObject& object) {
  return Project(object.transform().position());
}

std::string WorldInspector::AimAt(engine::Engine& engine, GameObject& object, Vec2& screen) {
  if (!object.activeInHierarchy()) return Quote(object) + " is not active";
  auto* collider = object.GetComponentInChildren<engine::Collider>();
  if (!collider || !collider->IsActiveAndEnabled()) return Quote(object) + " has no enabled collider";
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return "there is no main camera";
  Vec3 point = camera->WorldToScreenPoint(AimPoint(*collider));
  if (!(point.z > 0)) return Quote(object) + " is behind the camera";
  // Set before the remaining checks, so the caller also gets the point when the answer is off
  // screen, covered or missed; earlier failures leave it untouched.
  screen = {point.x, point.y};
  const engine::Platform* platform = engine::Platform::Of(engine);
  // The far edges are exclusive: at a width of 800, x = 799 passes and x = 800 does not.
  if (platform && (screen.x < 0 || screen.y < 0 || screen.x >= platform->screenWidth() || screen.y >= platform->screenHeight()))
    return Quote(object) + " is off screen (at " + std::to_string(static_cast<int>(screen.x)) + ", " +
           std::to_string(static_cast<int>(screen.y)) + ")";
  if (auto* ui = engine.Get<engine::ui::UiSystem>())
    if (GameObject* over = ui->Raycast(screen)) return Quote(object) + " is covered by the UI element '" + over->Path() + "'";
  auto* physics = engine.Get<engine::PhysicsWorld>();
  if (!physics) return "the game has no physics world to take world taps";
  auto hit = physics->Raycast(camera->ScreenPointToRay(screen));
  if (!hit || !hit->gameObject()) return "the camera ray misses " + Quote(object);
  if (!IsUnder(hit->gameObject(), object)) return Quote(object) + " is behind '" + hit->gameObject()->Path() + "'";
  // An empty text means the tap would reach the object.
  return {};
}

std::vector<WorldObjectInfo> WorldInspector::Objects(engine::Engine& engine) {
  std::vector<WorldObjectInfo> out;
  for (GameObject* root : engine.scene().Roots()) {
    Walk(*root, [&](GameObject& o) {
      // Leaves out this object only. Walk still goes on to its children, so a nameless group does
      // not hide named objects below it.
      if (o.name().empty() || o.GetComponent<engine::ui::RectTransform>()) return;
      WorldObjectInfo info;
      info.path = o.Path();
      info.active = o.activeInHierarchy();
      info.activeSelf = o.activeSelf();
      info.hasCollider = o.GetComponent<engine::Collider>() != nullptr;
      if (info.active) info.screen = ScreenPoint(o);
      out.push_back(std::move(info));
    });
  }
  return out;
}

}  // namespace driver
