#include "game/StudioGame.h"

#include "audio/AudioManager.h"
#include "audio/HttpAudioFetcher.h"
#include "economy/GameManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/interaction/WorldPointerSystem.h"
#include "engine/net/HttpSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/GameWiring.h"
#include "screens/ScreenTemplates.h"
#include "screens/UIManager.h"
#include "world/ResourceManager.h"
#include "world/StudioWorld.h"
#if STUDIO_HAVE_MENU
#include "screens/menu/MenuTemplate.h"
#endif
#if STUDIO_HAVE_ADS
#include "ads/AdsManager.h"
#include "ads/KitHooks.h"
#endif
#if STUDIO_HAVE_KIT
#include "kit/KitServiceTable.h"
#include "kit/core/Bootstrap.h"
#endif

bool StudioGame::HasContainer() {
#if STUDIO_HAVE_KIT
  return true;
#else
  return false;
#endif
}

void StudioGame::Build(engine::Engine& engine, StudioGameOptions options) {
  const bool withContainer = HasContainer() && !options.skipContainer;
  AddSystems(engine, options);
  RegisterTemplates(engine.templates());
  RegisterScenes(engine, withContainer);
  engine.LoadScene(withContainer ? kContainerScene : kMainScene);
}

// Order matters where systems share the frame: the platform pumps events first, the UI takes
// the pointer before the world does, physics steps before the world pointer reads it, and the
// renderer draws last.
void StudioGame::AddSystems(engine::Engine& engine, StudioGameOptions& options) {
  engine::Platform* platform = options.platform ? engine.AddSystem<engine::Platform>(std::move(options.platform)) : nullptr;
  auto* ui = engine.AddSystem(std::make_unique<engine::ui::UiSystem>(engine));
  auto* physics = engine.AddSystem(std::make_unique<engine::PhysicsWorld>(engine));
  engine.AddSystem(std::make_unique<engine::WorldPointerSystem>(engine, ui->input(), *physics));
  auto device = options.audio ? std::move(options.audio) : std::make_unique<engine::NullAudioDevice>();
  engine.AddSystem(std::make_unique<engine::AudioSystem>(std::move(device)));
  engine.AddSystem(std::make_unique<engine::HttpSystem>());
  // Clips named by an http(s) address (downloaded stems) come through the web requests.
  HttpAudioFetcher::Install(engine);
  if (platform) engine.AddSystem(engine::RenderSystem::Create(engine, *platform));
}

void StudioGame::RegisterTemplates(engine::Templates& templates) {
  ScreenTemplates::Register(templates);
#if STUDIO_HAVE_MENU
  RegisterMenuTemplates(templates);
#endif
  StudioWorld::RegisterTemplates(templates);
  // Left for their own features: the mini-game sets ("Prefabs/MiniGames/minigame" + id), the
  // songs screens (their content of "Hiring", "SongMaker", "CurrentSong") and the in-game and
  // result screens ("Gameplay", "Result"), which replace this folder's placeholders.
}

void StudioGame::RegisterScenes(engine::Engine& engine, bool withContainer) {
#if STUDIO_HAVE_KIT
  if (withContainer) {
    engine.RegisterScene(kContainerScene, [](engine::Engine& e) {
      e.scene().CreateObject("Bootstrap")->AddComponent<Bootstrap>(KitServiceTable());
    });
  }
#else
  (void)withContainer;
#endif
  engine.RegisterScene(kMainScene, BuildMainScene);
}

void StudioGame::BuildMainScene(engine::Engine& engine) {
  engine::Scene& scene = engine.scene();
  engine::ui::Canvas* canvas = engine::ui::CreateCanvas(scene, "Canvas");
  scene.CreateObject("GameManager")->AddComponent<GameManager>();
  scene.CreateObject("AudioManager")->AddComponent<AudioManager>();
  scene.CreateObject("ResourceManager")->AddComponent<ResourceManager>();
#if STUDIO_HAVE_ADS
  scene.CreateObject("AdsManager")->AddComponent<AdsManager>();
#endif
  // Left for their own features: SongManager, KestruneManager, MusicManager and
  // MiniGameManager join the managers here.
  auto* ui = scene.CreateObject("UIManager")->AddComponent<UIManager>();
  ui->canvas.Reset(&canvas->transform());
  StudioWorld::Install(engine);
  GameWiring::WireAll(engine);
#if STUDIO_HAVE_ADS
  // The game manager's direct analytics events and its interstitial loads go to the kit.
  if (GameManager* gm = GameManager::Instance()) PlugKitHooks(*gm);
#endif
}
