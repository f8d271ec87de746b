#pragma once
// What the main menu and its tabs ask of the parts around them: the screen manager, the
// studio world and its camera, the ad manager, the music and song managers and the song-lab
// tab. The composition root plugs each one in when it builds the game. A hook left empty stands
// for "nothing there" (no ad is ready), so the menu runs on its own in tests and tools.
#include <cstdint>
#include <functional>
#include <string>

#include "economy/UISTATE.h"

struct MenuHooks {
  // Screen manager: request a state after a delay (UIManager.UIState), open the level-up screen
  // for a jump of levels (UIManager.EnableLevelUp).
  std::function<void(UISTATE state, float delay)> uiState;
  std::function<void(int32_t diffLevel)> enableLevelUp;

  // Studio world: show room `type` (1..10) at its next look, or back at its current one
  // (ResourceManager.UpgradeEnvi(type, backPreview)); fly the camera to a zoom target
  // (ZoomStudio.ZoomCamera on ResourceManager.zoomStudio[index]). Left empty, the menu asks
  // the resource manager itself when there is one.
  std::function<void(int32_t type, bool backPreview)> upgradeEnvi;
  std::function<void(int32_t zoomIndex)> zoomCamera;

  // Ad manager: a rewarded ad is ready; show one and run `success` when it was watched.
  std::function<bool()> isRewardedReady;
  std::function<void(std::function<void()> success)> showRewardedAd;

  // Music and songs: stop the song-lab player (SongManager.Stop), start the playlist
  // (MusicManager.PlayNextSong(false, false, statistic)), stop the music, play a state of the
  // current-song panel's animator ("MuteSong", "UnmuteSong").
  std::function<void()> stopSongLabPlayer;
  std::function<void(bool statistic)> playNextSong;
  std::function<void()> stopMusic;
  std::function<void(const std::string& state)> currentSongAnim;

  // Song-lab tab (filled by the songs screens): refresh it, start its introduction when due,
  // and whether its pointer at the tab is shown / hide it.
  std::function<void()> songLabEnableUI;
  std::function<void(int32_t id)> songLabCheckTutorial;
  std::function<bool()> songLabPointerShown;
  std::function<void()> hideSongLabPointer;
};
