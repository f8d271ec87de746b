#pragma once
// Where the parts of the main scene are connected, and the only place: each manager and screen
// is handed the roles it asks things of (see src/roles). It lives on an object of the main scene
// and owns the adapters that stand between the game and the engine or the kit, so they last
// exactly as long as the parts that use them.
#include <memory>

#include "engine/core/Component.h"
#include "game/EngineDisplay.h"
#include "game/KitAnalyticsEvents.h"
#include "production/SongScreens.h"
#include "world/StudioWorld.h"

class AdsManager;
class KestruneManager;
class MusicManager;
class PlaylistScreens;
class SongManager;
class AudioManager;
class GameManager;
class MiniGameManager;
class ResourceManager;
class UIManager;

namespace engine {
class Engine;
}

// The managers of the main scene and the studio's scene nodes, as the composition root made them.
struct MainSceneParts {
  GameManager* game = nullptr;
  UIManager* screens = nullptr;
  AudioManager* audio = nullptr;
  ResourceManager* resources = nullptr;
  AdsManager* ads = nullptr;
  MiniGameManager* miniGames = nullptr;
  SongManager* songs = nullptr;
  KestruneManager* catalog = nullptr;
  MusicManager* music = nullptr;
  StudioWorldParts world;
};

class GameRoot : public engine::Component {
 public:
  explicit GameRoot(engine::Engine& engine) : display_(engine) {}

  void Connect(const MainSceneParts& parts);

  // The studio world with the economy alone (what the world's own tests build): the game manager
  // gets the camera, the building and its scene nodes; the resource manager its parent node.
  static void ConnectWorld(GameManager& game, ResourceManager& resources, const StudioWorldParts& world);
  // The mini-games: started by the economy and the screens, spawned in the mini-game world,
  // playing the music and offering the ads the screens have.
  static void ConnectMiniGames(MiniGameManager& miniGames, GameManager& game, UIManager& screens,
                               const StudioWorldParts& world);

 private:
  EngineDisplay display_;
  KitAnalyticsEvents analytics_;
  std::shared_ptr<PlaylistScreens> playlistScreens_;
  std::unique_ptr<SongScreens> songScreens_;
};
