/*
 * Registers the builders of the world's loadable pieces and creates the fixed nodes around them.
 * BuildScene makes three separate roots, for the studio view, the camera rig and the mini game,
 * and hands back pointers to the nodes and components that other code has to connect.
 */
#include "world/StudioWorld.h"

#include <string>

#include "common/Const.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "world/CharacterBuilder.h"
#include "world/StudioBuilder.h"
#include "world/WorldData.h"

// The key is the path constant with the name appended, so changing either changes the path the
// piece is registered under.
void StudioWorld::RegisterTemplates(engine::Templates& templates) {
  templates.Register(std::string(Const::ENVIRONMENT_PATH) + "Character", CharacterBuilder::BuildSet);
  templates.Register(std::string(Const::ENVIBOX_PATH) + "EnviBox", StudioBuilder::BuildEnviBox);
}

StudioWorldParts StudioWorld::BuildScene(engine::Engine& engine) {
  engine::Scene& scene = engine.scene();
  StudioWorldParts parts;
  parts.idleEnvironment = scene.CreateObject("IdleGameEnvironment");
  parts.environment = scene.CreateObject("Environment", &parts.idleEnvironment->transform());
  engine::GameObject* sun = scene.CreateObject("Sun", &parts.idleEnvironment->transform());
  // Points right, down and away from the camera, so light falls through the rooms' open fronts.
  sun->transform().SetRotation(engine::Quat::LookRotation(engine::Vec3{0.35f, -0.6f, 1}.Normalized()));
  auto* light = sun->AddComponent<engine::Light>();
  light->intensity = 0.7f;
  light->ambient = engine::Color::Hex(0x9A8C96);

  parts.cameraRig = scene.CreateObject("IdleCameraRig");
  engine::GameObject* cameraObject = scene.CreateObject("IdleMainCamera", &parts.cameraRig->transform());
  cameraObject->transform().SetLocalPosition({0, 0, MainCameraIdle::kCameraZ});
  parts.camera = cameraObject->AddComponent<engine::Camera>();
  parts.camera->SetMain(true);
  // Anything nearer than 1 or farther than 200 units is cut off, so the grounds must fit in
  // between.
  parts.camera->nearClipPlane = 1;
  parts.camera->farClipPlane = 200;
  parts.camera->gradientTop = kSkyTop;
  parts.camera->gradientBottom = kSkyBottom;
  // Read from the same world data the building is laid out from.
  parts.camera->viewCentre = WorldData::Current().viewCentre;
  parts.controller = cameraObject->AddComponent<MainCameraIdle>();
  parts.controller->cam.Reset(parts.camera);
  // Switched on by the game manager once the world is loaded and the tutorial is over.
  parts.controller->SetEnabled(false);

  // A root of its own, so hiding the studio's environment does not hide it too.
  parts.miniGameEnvironment = scene.CreateObject("MiniGameEnvironment");
  parts.miniGameEnvironment->SetActive(false);
  return parts;
}
