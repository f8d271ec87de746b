/*
 * Hands the main scene's managers and screens pointers to one another, so that each reaches the
 * others through its roles. Connect joins the world first, then the economy and the screens, and
 * the mini-games at the end, since later steps copy roles set by earlier ones. Most parts may be
 * null and their roles are then left as they were.
 */
#include "game/GameRoot.h"

#include "ads/AdsManager.h"
#include "audio/AudioManager.h"
#include "economy/GameManager.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MiniGameTemplates.h"
#include "game/UiPlaylistScreens.h"
#include "screens/UIManager.h"
#include "songs/KestruneManager.h"
#include "songs/MusicManager.h"
#include "songs/SongManager.h"
#include "world/ResourceManager.h"

void GameRoot::ConnectWorld(GameManager& game, ResourceManager& resources, const StudioWorldParts& world) {
  game.idleMainCamera.Reset(world.camera ? &world.camera->gameObject() : nullptr);
  game.idleGameEnvironment.Reset(world.idleEnvironment);
  // An environment already set is kept, while the camera and idle environment above are
  // overwritten, even with null.
  if (!game.miniGameEnvironment) game.miniGameEnvironment.Reset(world.miniGameEnvironment);
  if (world.controller) game.roles.camera = world.controller;
  game.roles.world = &resources;
  resources.environment.Reset(world.environment);
}

void GameRoot::Connect(const MainSceneParts& parts) {
  // The game, the screens and the resources are dereferenced unchecked, so these three must be
  // present.
  GameManager& game = *parts.game;
  UIManager& screens = *parts.screens;
  ConnectWorld(game, *parts.resources, parts.world);
  if (parts.songs) game.roles.songs = parts.songs;
  game.roles.screens = &screens;
  // Owned here, while the game and the screens get plain pointers to it; both must be set again
  // whenever it is replaced.
  songScreens_ = std::make_unique<SongScreens>(screens);
  game.roles.songScreens = songScreens_.get();
  if (parts.ads) {
    game.roles.ads = parts.ads;
    parts.ads->ReportLevelOf(&game);
  }
  game.roles.analytics = &analytics_;
  game.roles.display = &display_;

  parts.resources->screens = &screens;
  if (parts.audio && parts.music) parts.audio->music = parts.music;

  UIManager::Roles& ui = screens.roles;
  if (parts.audio) ui.sound = parts.audio;
  ui.world = parts.resources;
  // Copied from the game's roles, so ConnectWorld must have run before this.
  ui.camera = game.roles.camera;
  if (parts.ads) ui.ads = parts.ads;
  if (parts.music) ui.music = parts.music;
  if (parts.catalog) ui.catalog = parts.catalog;
  if (parts.music) {
    // Ownership is shared with the music manager, so the adapter lives while either holds it.
    playlistScreens_ = std::make_shared<UiPlaylistScreens>(screens);
    parts.music->SetScreens(playlistScreens_);
  }
  ui.songScreens = songScreens_.get();

  // Last, so the mini-games get the music and ads connected above.
  if (parts.miniGames) ConnectMiniGames(*parts.miniGames, game, screens, parts.world);
}

void GameRoot::ConnectMiniGames(MiniGameManager& miniGames, GameManager& game, UIManager& screens,
                                const StudioWorldParts& world) {
  game.roles.miniGames = &miniGames;
  screens.roles.miniGames = &miniGames;
  // Passes on the roles the screens hold at this moment; ones set later do not reach the
  // mini-games through this call.
  miniGames.Connect(screens.roles.music, screens.roles.ads, screens.roles.sound);
  if (world.miniGameEnvironment) miniGames.parentMiniGames.Reset(&world.miniGameEnvironment->transform());
  game.vfxCorrect = MiniGameTemplates::kCorrectEffect;
}
