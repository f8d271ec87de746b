#pragma once
// Owns every screen. At launch it builds them from their templates and conducts the start-up
// of the other managers while the loading bar fills; afterwards it is the one place where the
// screen state changes. A change is asked for with a delay, touches are swallowed until it
// happens, and then the screens of the new state are shown and the others hidden.
#include <cstdint>
#include <string>

#include "audio/SFX.h"
#include "economy/SceneSingleton.h"
#include "economy/UISTATE.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "screens/UICurrentSong.h"
#include "screens/UIGameplay.h"
#include "screens/UIHiring.h"
#include "screens/UILevelUp.h"
#include "screens/UILeave.h"
#include "screens/UILoading.h"
#include "screens/UIManagerHooks.h"
#include "screens/UIOfflineIncome.h"
#include "screens/UIResult.h"
#include "screens/UISettings.h"
#include "screens/UISongMaker.h"
#include "screens/UITransition.h"
#include "screens/UITutorial.h"

namespace engine {
class Input;
class Transform;
}  // namespace engine

class UIManager : public SceneSingleton<UIManager> {
 public:
  engine::Ref<engine::Transform> canvas;  // parent of every screen made from a template
  engine::Ref<engine::GameObject> mainMenu, loading, leave, settings, raycast, levelUp, gameplay, result, transition,
      currentSong, tutorial, musicMaker, hire, songLab, offlineIncome;

  // The main menu's component (its class belongs to the menu; the hooks reach into it).
  engine::Ref<engine::Component> uiMenu;
  engine::Ref<UILoading> uiLoading;
  engine::Ref<UISettings> uiSettings;
  engine::Ref<UILeave> uiLeave;
  engine::Ref<UILevelUp> uiLevelUp;
  engine::Ref<UIGameplay> uiGameplay;
  engine::Ref<UIResult> uiResult;
  engine::Ref<UITransition> uiTransition;
  engine::Ref<UIOfflineIncome> uiOfflineIncome;
  engine::Ref<UICurrentSong> uiCurrentSong;
  engine::Ref<UIHiring> uiHiring;
  engine::Ref<UISongMaker> uiSongLab;
  engine::Ref<UITutorial> uiTutorial;

  UISTATE currState = UISTATE::MENU;
  bool canBuy = false;
  bool isTransition = false;  // the blocker was raised through RaycastTarget
  bool doneLoad = false;
  int32_t cheatMoney = 0;
  int32_t minigameCount = 0;  // mini-games finished since the studio was last entered
  int32_t tempLevel = 0;      // the level last acknowledged by a level-up screen

  UIManagerHooks hooks;

  // The path every screen template is registered under: "Prefabs/UI/" + name.
  static std::string TemplatePath(const std::string& name);

  void UIState(UISTATE state, float duration);
  void StartTransition(int32_t loadStage, float delay);
  void RaycastTarget(bool act);
  void EnableLevelUp(int32_t diffLevel);
  void OfflineIncome(const BigInteger& temp);
  void ChangeSong(const std::string& title, bool isChange);
  // The loading sequence; started once when the manager is made. Init starts it again.
  engine::Routine Preload();
  void Init();

  // Sound of a button or a screen, through the sound hook (dropped when none is plugged in).
  static void PlaySfx(SFX sfx);
  // A state of the current-song panel's animator.
  void CurrentSongAnimation(const std::string& state);
  // The input blocker is up.
  bool blocking() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Switch(UISTATE state);
  void EnterMenu();
  void SetMultiTouch(bool enabled);
  engine::Input* input() const;
  // Loads the template of `name` (a fixed step later, as a disk load) and builds it under the
  // canvas into `field`; a missing template leaves the field empty.
  engine::Routine Create(const std::string& name, engine::Ref<engine::GameObject>& field);
  engine::Routine RunHook(const std::function<engine::Routine()>& hook);
  void AddBar(float value);
  static void Hide(engine::Ref<engine::GameObject>& screen);
  static void Show(engine::Ref<engine::GameObject>& screen);
  template <class T>
  static void Find(engine::Ref<T>& field, const engine::Ref<engine::GameObject>& screen);

  bool preloadStarted_ = false;
};
