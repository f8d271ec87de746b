#pragma once
// What the game manager asks of the managers and screens above it. The economy sits below them,
// so it cannot call them directly: each one plugs its part in here when it is built. A hook
// that is not plugged in does nothing (and a state query answers MENU), so the economy runs on
// its own in tests and tools.
#include <cstdint>
#include <functional>
#include <string>

#include "economy/UISTATE.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// What the economy reads of one song of the song manager's list.
struct SongEconomy {
  bool isSongUnlocked = false;
  int32_t MoneyReward = 0;    // money per second once produced
  int32_t FansIncrement = 0;  // fans per hour once produced
};

struct GameManagerHooks {
  using SongVisitor = std::function<void(const SongEconomy&)>;

  // Screen manager: the current screen state, and the transition into (1) or out of (0) a
  // mini-game (StartTransition(loadStage, delay)).
  std::function<UISTATE()> currentState;
  std::function<void(int32_t loadStage, float delay)> startTransition;
  // Screens refreshed by each payout tick.
  std::function<void()> refreshHiring;     // hiring screen, while HIRING
  std::function<void()> refreshSongMaker;  // song maker, while SONGLAB
  std::function<void()> updateMenuMoney;   // main menu money, boost and upgrade rows
  std::function<void()> setQuickPlay;      // main menu shows its quick-play button or not

  // Song manager: read its unlock keys, and visit its songs in list order.
  std::function<void()> initSongs;
  std::function<void(const SongVisitor&)> forEachSong;

  // Mini-game manager: the mini-game about to be played.
  std::function<void(int32_t miniGame)> setCurrentMiniGame;
  // Ad manager: have an interstitial ready for the result screen.
  std::function<void()> loadInterstitial;
  // Resource manager: the current studio box shows its money effects (when there is one).
  std::function<void()> showMoneyEffect;

  // Studio camera and its controller.
  std::function<float()> cameraAspect;  // width / height; the portrait canvas when unset
  std::function<void(float fov)> setZoomUpperBound;
  std::function<void(bool enabled)> enableCameraController;
  std::function<void()> resetCameraPosition;
  std::function<void()> tutorialCamera;

  // Post-processing volume: switch to one of the game manager's profiles.
  std::function<void(int32_t profile)> setVolumeProfile;
  // Adds the screen optimiser to the game manager's object and hands it back.
  std::function<engine::Component*(engine::GameObject& owner)> addScreenOptimizer;

  // Platform.
  std::function<void(bool enabled)> setMultiTouch;
  std::function<void(int32_t fps)> setTargetFrameRate;

  // Product analytics: one event with one string parameter. Unplugged, events go to the log.
  std::function<void(const std::string& name, const std::string& id, const std::string& content)> logEvent;
};
