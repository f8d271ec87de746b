/*
 * Assembles the game inside an engine: systems first, then templates, then scene builders, and
 * only then the first scene. Scene contents are made by callbacks that run when a scene is loaded,
 * so registering one creates no objects. The main scene's builder gathers pointers to its managers
 * in one MainSceneParts and hands them to GameRoot once all of them exist.
 */
#include "game/StudioGame.h"

#include "ads/AdsManager.h"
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
#include "game/GameRoot.h"
#include "kit/KitServiceTable.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MiniGameTemplates.h"
#include "kit/core/Bootstrap.h"
#include "production/ProductionTemplates.h"
#include "screens/ScreenTemplates.h"
#include "screens/UIManager.h"
#include "screens/menu/MenuTemplate.h"
#include "songs/KestruneManager.h"
#include "songs/MusicManager.h"
#include "songs/SongManager.h"
#include "world/ResourceManager.h"
#include "world/StudioWorld.h"

void StudioGame::Build(engine::Engine& engine, StudioGameOptions options) {
  const bool withContainer = !options.skipContainer;
  // Moves the platform and audio device out of `options`; the stem address stays there for
  // RegisterScenes.
  AddSystems(engine, options);
  RegisterTemplates(engine.templates());
  RegisterScenes(engine, withContainer, options.stemBase);
  engine.LoadScene(withContainer ? kContainerScene : kMainScene);
}

// Order matters where systems share the frame: the platform pumps events first, the UI takes
// the pointer before the world does, physics steps before the world pointer reads it, and the
// renderer draws last.
void StudioGame::AddSystems(engine::Engine& engine, StudioGameOptions& options) {
  // The engine takes ownership and the raw pointer is kept for the renderer below. It stays null
  // when no platform was given.
  engine::Platform* platform = options.platform ? engine.AddSystem<engine::Platform>(std::move(options.platform)) : nullptr;
  auto* ui = engine.AddSystem(std::make_unique<engine::ui::UiSystem>(engine));
  auto* physics = engine.AddSystem(std::make_unique<engine::PhysicsWorld>(engine));
  // Takes the UI's input and the physics world by reference, so both must have been added already.
  engine.AddSystem(std::make_unique<engine::WorldPointerSystem>(engine, ui->input(), *physics));
  // The audio system gets a device in either case, so code that plays sound needs no special path
  // for a silent host.
  auto device = options.audio ? std::move(options.audio) : std::make_unique<engine::NullAudioDevice>();
  engine.AddSystem(std::make_unique<engine::AudioSystem>(std::move(device)));
  engine.AddSystem(std::make_unique<engine::HttpSystem>());
  // Clips named by an http(s) address (downloaded stems) come through the web requests.
  HttpAudioFetcher::Install(engine);
  // Without a platform there is nothing to draw to, so no renderer is added.
  if (platform) engine.AddSystem(engine::RenderSystem::Create(engine, *platform));
}

void StudioGame::RegisterTemplates(engine::Templates& templates) {
  ScreenTemplates::Register(templates);
  ProductionTemplates::Register(templates);
  RegisterMenuTemplates(templates);
  StudioWorld::RegisterTemplates(templates);
  // After the screens: the in-game and result screens replace their placeholders.
  MiniGameTemplates::Register(templates);
}

// Without the container, only the main scene is registered, and Build must then start there; both
// choices come from the same flag.
void StudioGame::RegisterScenes(engine::Engine& engine, bool withContainer, const std::string& stemBase) {
  if (withContainer) {
    engine.RegisterScene(kContainerScene, [](engine::Engine& e) {
      e.scene().CreateObject("Bootstrap")->AddComponent<Bootstrap>(KitServiceTable());
    });
  }
  // The address is captured by value because the builder is stored in the engine and can run after
  // the caller's string is gone.
  engine.RegisterScene(kMainScene, [stemBase](engine::Engine& e) { BuildMainScene(e, stemBase); });
}

void StudioGame::BuildMainScene(engine::Engine& engine, const std::string& stemBase) {
  engine::Scene& scene = engine.scene();
  engine::ui::Canvas* canvas = engine::ui::CreateCanvas(scene, "Canvas");
  MainSceneParts parts;
  parts.game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
  parts.audio = scene.CreateObject("AudioManager")->AddComponent<AudioManager>();
  parts.resources = scene.CreateObject("ResourceManager")->AddComponent<ResourceManager>();
  parts.ads = scene.CreateObject("AdsManager")->AddComponent<AdsManager>();
  parts.miniGames = scene.CreateObject("MiniGameManager")->AddComponent<MiniGameManager>();
  parts.songs = scene.CreateObject("SongManager")->AddComponent<SongManager>();
  parts.catalog = scene.CreateObject("KestruneManager")->AddComponent<KestruneManager>();
  // Set after the component is constructed but before Connect, so the catalogue has its address by
  // the time the managers are joined.
  parts.catalog->stemBase = stemBase;
  parts.music = scene.CreateObject("MusicManager")->AddComponent<MusicManager>();
  parts.screens = scene.CreateObject("UIManager")->AddComponent<UIManager>();
  // The screen manager is given the canvas's transform, which is why the canvas is created first.
  parts.screens->canvas.Reset(&canvas->transform());
  // Must come before the entry buttons, which are attached under the idle environment it returns.
  parts.world = StudioWorld::BuildScene(engine);
  MiniGameTemplates::BuildEntryButtons(scene, parts.world.idleEnvironment->transform());
  // Comes last: Connect receives `parts` with every field set above filled in.
  scene.CreateObject("GameRoot")->AddComponent<GameRoot>(engine)->Connect(parts);
}
