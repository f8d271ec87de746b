/*
 * Builds the mini-game sets and the correct-action effect, and registers them and the two screens
 * under their template paths. BuildSet makes a switched-off root with light, floor and camera,
 * then one station for each listed member, on which the family's builder puts the game. A member
 * that was built is entered in the set's member map and, with its view, in the hand-over's map, so
 * both end up with the same ids. The camera starts on the member whose id is the template's own.
 */
#include "minigames/MiniGameTemplates.h"

#include "minigames/Cat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "minigames/B_MiniGame.h"
#include "minigames/CorrectEffect.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameCatalog.h"
#include "minigames/MiniGameFamilies.h"
#include "minigames/MiniGameHandOver.h"
#include "minigames/MiniGameManager.h"
#include "screens/UIManager.h"

namespace {

// The sets' own look: a cooler sky and a brighter light than the studio's, so a mini-game reads
// as a close-up stage. It lives on the set's camera and light, so it shows only with the set.
constexpr engine::Color kSkyTop = engine::Color::Hex(0x9FB8E8);
constexpr engine::Color kSkyBottom = engine::Color::Hex(0xF6D9E6);
constexpr engine::Color kFloor = engine::Color::Hex(0xC9A98F);
// Each station stands on a round rug before a wall; the colours go round so neighbours differ.
constexpr engine::Color kRugs[] = {engine::Color::Hex(0xF4C7B5), engine::Color::Hex(0xC9E4EF), engine::Color::Hex(0xE4D7F2)};
constexpr engine::Color kWalls[] = {engine::Color::Hex(0xF9DDB1), engine::Color::Hex(0xD4EBD9), engine::Color::Hex(0xFFE0EC)};
constexpr engine::Color kAmbient = engine::Color::Hex(0xA596A8);

// Rug and wall are children of the station and so move with it. The index picks the colours:
// stations 0, 1, 2 and 3 take colours 0, 1, 2 and 0.
void AddStationStage(engine::Scene& scene, engine::GameObject& station, size_t index) {
  engine::GameObject* rug = scene.CreateObject("Rug", &station.transform());
  rug->transform().SetLocalScale({9, 0.04f, 9});
  rug->transform().SetLocalPosition({0, 0.02f, 0.5f});
  rug->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder, kRugs[index % 3]);
  engine::GameObject* wall = scene.CreateObject("Wall", &station.transform());
  // As wide as the stations are apart: the walls of stations at x 0 and x 32 each reach 16 to
  // either side and meet at x 16.
  wall->transform().SetLocalScale({MiniGameTemplates::kStationSpacing, 12, 0.4f});
  // A wall 12 high centred at y 6 has its foot at y 0.
  wall->transform().SetLocalPosition({0, 6, 6});
  wall->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, kWalls[index % 3]);
}

void AddStage(engine::Scene& scene, engine::GameObject& root) {
  engine::GameObject* sun = scene.CreateObject("Light", &root.transform());
  // The light points down and towards positive z, the side on which the walls stand, so it falls
  // on the faces the stations show.
  sun->transform().SetRotation(engine::Quat::LookRotation(engine::Vec3{0.3f, -0.8f, 0.6f}.Normalized()));
  auto* light = sun->AddComponent<engine::Light>();
  light->intensity = 0.8f;
  light->ambient = kAmbient;
  engine::GameObject* floor = scene.CreateObject("Floor", &root.transform());
  floor->transform().SetLocalScale({200, 1, 40});
  // Stations run from x 0 in the positive direction, so the floor is centred at x 60 rather than
  // under the first one: four of them would stand at 0, 32, 64 and 96.
  floor->transform().SetLocalPosition({60, -0.01f, 0});
  floor->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane, kFloor);
}

engine::Camera* AddCamera(engine::Scene& scene, engine::GameObject& root) {
  engine::GameObject* object = scene.CreateObject("Camera", &root.transform());
  auto* camera = object->AddComponent<engine::Camera>();
  // Marked as main so that code asking for the main camera, such as PointerDrag, can work with the
  // set's view.
  camera->SetMain(true);
  camera->fieldOfView = 50;
  camera->nearClipPlane = 0.1f;
  camera->farClipPlane = 200;
  camera->gradientTop = kSkyTop;
  camera->gradientBottom = kSkyBottom;
  return camera;
}

}  // namespace

engine::GameObject* MiniGameTemplates::BuildSet(engine::Scene& scene, engine::Transform* parent, int32_t id) {
  const MiniGameCatalog& catalog = MiniGameCatalog::Shipped();
  const MiniGameFamilies& families = MiniGameFamilies::All();
  engine::GameObject* root = scene.CreateObject(Cat("minigame", id), parent);
  // Switched off before anything is added and not switched on again here, so the set is not live
  // while its references are still being filled in.
  root->SetActive(false);
  auto* set = root->AddComponent<B_MiniGame>();
  set->games = id;
  set->uiMode = catalog.Game(id).uiMode;
  AddStage(scene, *root);
  engine::Camera* camera = AddCamera(scene, *root);
  set->cam.Reset(camera);
  auto* handOver = root->AddComponent<MiniGameHandOver>();
  handOver->cam.Reset(&camera->transform());
  set->handOver.Reset(handOver);

  const std::vector<int32_t>& members = catalog.Set(id).members;
  for (size_t i = 0; i < members.size(); ++i) {
    const int32_t member = members[i];
    engine::GameObject* station = scene.CreateObject(Cat("MiniGame_", member), &root->transform());
    // The place follows the position in the member list, not the id: the third member has i = 2
    // and stands at x 64.
    const engine::Vec3 place{kStationSpacing * static_cast<float>(i), 0, 0};
    station->transform().SetLocalPosition(place);
    AddStationStage(scene, *station, i);
    const MiniGameMemberBuilder* builder = families.Find(member);
    if (!builder) continue;  // present in the set but not built: the set check says whether that matters
    MiniGame* game = builder->build(*station);
    if (!game) {
      // The empty station stays in the set, but without an entry in either map.
      engine::Log::Error(Cat("Mini-games: the ", builder->family, " family built nothing for ", member));
      continue;
    }
    game->id = member;
    game->set.Reset(set);
    set->members[member].Reset(game);
    // The builder gives the view relative to its station, while the camera is a child of the root,
    // so the station's place is added: a view at x 0 of the third member becomes x 64. The angles
    // need no change, as stations are not turned.
    handOver->nextMinigame[member] = {place + builder->camPos, builder->camRot};
  }
  // If the member with the template's id was not built, there is no view to take and the camera
  // keeps the place it was created with.
  if (auto first = handOver->nextMinigame.find(id); first != handOver->nextMinigame.end()) {
    camera->transform().SetLocalPosition(first->second.camPos);
    camera->transform().SetLocalEulerAngles(first->second.camRot);
  }
  return root;
}

engine::GameObject* MiniGameTemplates::BuildCorrectEffect(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject* root = scene.CreateObject("VfxCorrect", parent);
  auto* burst = root->AddComponent<engine::ParticleBurst>();
  burst->count = 18;
  burst->speed = 4;
  burst->size = 0.18f;
  // The burst is set to go off when its object is enabled, so nothing here has to fire it.
  burst->emitOnEnable = true;
  root->AddComponent<CorrectEffect>();
  return root;
}

void MiniGameTemplates::Register(engine::Templates& templates) {
  // The builder runs long after this loop, so it captures its id by value.
  for (int32_t id = 1; id <= TOTAL_MINI_GAMES; ++id)
    templates.Register(MiniGameManager::TemplatePath(id),
                       [id](engine::Scene& scene, engine::Transform* parent) { return BuildSet(scene, parent, id); });
  templates.Register(UIManager::TemplatePath("Gameplay"), BuildGameplay);
  templates.Register(UIManager::TemplatePath("Result"), BuildResult);
  templates.Register(kCorrectEffect, BuildCorrectEffect);
}
