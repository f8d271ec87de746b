#include "game/GameRoot.h"

#include "ads/AdsManager.h"
#include "audio/AudioManager.h"
#include "economy/GameManager.h"
#include "screens/UIManager.h"
#include "world/ResourceManager.h"

void GameRoot::ConnectWorld(GameManager& game, ResourceManager& resources, const StudioWorldParts& world) {
  game.idleMainCamera.Reset(world.camera ? &world.camera->gameObject() : nullptr);
  game.idleGameEnvironment.Reset(world.idleEnvironment);
  if (!game.miniGameEnvironment) game.miniGameEnvironment.Reset(world.miniGameEnvironment);
  if (world.controller) game.roles.camera = world.controller;
  game.roles.world = &resources;
  resources.environment.Reset(world.environment);
}

void GameRoot::Connect(const MainSceneParts& parts) {
  GameManager& game = *parts.game;
  UIManager& screens = *parts.screens;
  ConnectWorld(game, *parts.resources, parts.world);
  // Left for their own features: the song manager (songs), the song screens (songScreens) and
  // the mini-game manager (miniGames) join the economy here.
  game.roles.screens = &screens;
  if (parts.ads) game.roles.ads = parts.ads;
  game.roles.analytics = &analytics_;
  game.roles.display = &display_;

  parts.resources->screens = &screens;
  // Left for the music manager: the music switch's players (audio.music).

  UIManager::Roles& ui = screens.roles;
  if (parts.audio) ui.sound = parts.audio;
  ui.world = parts.resources;
  ui.camera = game.roles.camera;
  if (parts.ads) ui.ads = parts.ads;
  // Left for their own features: music, the song catalogue, the mini-games and the song screens
  // (music, catalog, miniGames, songScreens).
}
