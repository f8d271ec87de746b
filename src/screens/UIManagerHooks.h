#pragma once
// What the screen manager and its small screens ask of the managers beside them: the main
// menu, music, sound, the mini-game, resource and song-catalogue managers, and the ad manager.
// The composition root plugs each one in; a hook left empty stands for "nothing there" (a
// routine hook that is empty is a step that finishes at once), so the screens run on their own
// in tests and tools.
#include <cstdint>
#include <functional>
#include <string>

#include "audio/SFX.h"
#include "engine/core/Routine.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

struct UIManagerHooks {
  // Main menu (UIMenu): refresh it, scroll its upgrade list to the top, hide the level pop-up
  // of every upgrade row, hide the boost button, its start-up, end a look preview, start a tab
  // introduction (0 song lab, 1 statistics).
  std::function<engine::Component*(engine::GameObject& menu)> findMenu;
  std::function<void()> menuUpdateUI;
  std::function<void()> menuScrollTop;
  std::function<void()> menuHideLevelPopups;
  std::function<void()> menuHideBoostButton;
  std::function<void()> menuInit;
  std::function<void()> menuDeclinePurchase;
  std::function<void(int32_t id)> menuCheckTutorial;

  // Start-up routines of the other managers, run to their end by the loading sequence.
  std::function<void()> miniGameInit;               // MiniGameManager.Init
  std::function<engine::Routine()> musicInit;       // MusicManager.Init
  std::function<engine::Routine()> audioPreload;    // AudioManager.Preload
  std::function<engine::Routine()> resourcePreload; // ResourceManager.Preload
  std::function<engine::Routine()> catalogPreload;  // KestruneManager.Preload

  // Music manager.
  std::function<void(bool a, bool b, bool statistic)> playNextSong;
  std::function<void()> stopPlaying;
  // Mini-game manager: spawn the mini-game the game manager chose.
  std::function<void()> playChosenMiniGame;

  // Sound: one effect, and the settings screen's two mute switches.
  std::function<void(SFX sfx)> playSfx;
  std::function<void(bool mute)> muteSound;
  std::function<void(bool mute)> muteBGM;

  // Ad manager: an interstitial when its counter allows; a rewarded ad that runs `success`
  // once watched (nothing happens when none is available).
  std::function<void()> showInterstitial;
  std::function<void(std::function<void()> success)> showRewardedAd;

  // Studio camera and its controller, for the tutorial.
  std::function<void()> updateCameraBounds;
  std::function<void(bool enabled)> enableCameraController;
  std::function<void()> tutorialCameraMove;  // to the vocal studio, as the tutorial shows it
  // The vocal studio's unlock sign pointer, and the upgrade row 0 refresh of the menu.
  std::function<void()> menuUpdateUpgrade;
};
