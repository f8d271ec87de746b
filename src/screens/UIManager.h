#pragma once
// Owns every screen. At launch it builds them from their templates and conducts the start-up
// of the other managers while the loading bar fills; afterwards it is the one place where the
// screen state changes. A change is asked for with a delay, touches are swallowed until it
// happens, and then the screens of the new state are shown and the others hidden.
#include <cstdint>
#include <string>

#include "audio/SFX.h"
#include "common/SceneSingleton.h"
#include "common/UISTATE.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "roles/IAdOffers.h"
#include "roles/ICatalog.h"
#include "roles/IEconomyScreens.h"
#include "roles/IMiniGames.h"
#include "roles/IMusic.h"
#include "roles/IScreenStates.h"
#include "roles/ISongScreens.h"
#include "roles/ISoundEffects.h"
#include "roles/IStudioCamera.h"
#include "roles/IStudioWorld.h"
#include "roles/IWorldScreens.h"
#include "screens/UICurrentSong.h"
#include "screens/UILevelUp.h"
#include "screens/UILeave.h"
#include "screens/UILoading.h"
#include "screens/UIOfflineIncome.h"
#include "screens/UISettings.h"
#include "screens/StateScreen.h"
#include "screens/UITransition.h"
#include "screens/UITutorial.h"
#include "screens/menu/UIMenu.h"

namespace engine {
class Input;
class Transform;
}  // namespace engine

class UIManager : public SceneSingleton<UIManager>,
                  public IEconomyScreens,
                  public IWorldScreens,
                  public IScreenStates {
 public:
  engine::Ref<engine::Transform> canvas;  // parent of every screen made from a template
  engine::Ref<engine::GameObject> mainMenu, loading, leave, settings, raycast, levelUp, gameplay, result, transition,
      currentSong, tutorial, musicMaker, hire, songLab, offlineIncome;

  engine::Ref<UIMenu> uiMenu;
  engine::Ref<UILoading> uiLoading;
  engine::Ref<UISettings> uiSettings;
  engine::Ref<UILeave> uiLeave;
  engine::Ref<UILevelUp> uiLevelUp;
  // The in-game and result screens (StateScreen components; their classes are the mini-games').
  engine::Ref<engine::Component> uiGameplay;
  engine::Ref<engine::Component> uiResult;
  engine::Ref<UITransition> uiTransition;
  engine::Ref<UIOfflineIncome> uiOfflineIncome;
  engine::Ref<UICurrentSong> uiCurrentSong;
  engine::Ref<UITutorial> uiTutorial;

  UISTATE currState = UISTATE::MENU;
  bool canBuy = false;
  bool isTransition = false;  // the blocker was raised through RaycastTarget
  bool doneLoad = false;
  int32_t cheatMoney = 0;
  int32_t minigameCount = 0;  // mini-games finished since the studio was last entered
  int32_t tempLevel = 0;      // the level last acknowledged by a level-up screen

  // The parts the screens ask things of; each stands for "nothing there" until the composition
  // root connects the real one, so the screens run on their own in tests and tools. The main
  // menu gets the ones it needs from here when it is built.
  struct Roles {
    ISoundEffects* sound = &NullSoundEffects::Instance();
    IMusic* music = &NullMusic::Instance();
    IMiniGames* miniGames = &NullMiniGames::Instance();
    ICatalog* catalog = &NullCatalog::Instance();
    IStudioWorld* world = &NullStudioWorld::Instance();
    IStudioCamera* camera = &NullStudioCamera::Instance();
    IAdOffers* ads = &NullAdOffers::Instance();
    ISongScreens* songScreens = &NullSongScreens::Instance();
  };
  Roles roles;

  // The path every screen template is registered under: "Prefabs/UI/" + name.
  static std::string TemplatePath(const std::string& name);

  void UIState(UISTATE state, float duration) override;
  void StartTransition(int32_t loadStage, float delay) override;
  void RaycastTarget(bool act);
  void EnableLevelUp(int32_t diffLevel) override;
  void OfflineIncome(const BigInteger& temp);
  void ChangeSong(const std::string& title, bool isChange);
  // The loading sequence; started once when the manager is made. Init starts it again.
  engine::Routine Preload();
  void Init();

  // Sound of a button or a screen (dropped when no sound is connected).
  static void PlaySfx(SFX sfx);
  // A button's sound and vibration.
  static void Click(SFX sfx = SFX::ACCEPT);
  // A state of the current-song panel's animator.
  void CurrentSongAnimation(const std::string& state) override;

  // The screens as the economy and the studio see them.
  UISTATE CurrentState() const override { return currState; }
  void SetQuickPlay() override;
  bool MenuBusy() const override;
  bool LevelUpShowing() const override;
  void UpdateUpgradeRow(int32_t id) override;
  void BuildUnlockSign(engine::GameObject& slot, int32_t type, int32_t price, const std::string& name) override;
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
  void AddBar(float value);
  static void Hide(engine::Ref<engine::GameObject>& screen);
  static void Show(engine::Ref<engine::GameObject>& screen);
  template <class T>
  static void Find(engine::Ref<T>& field, const engine::Ref<engine::GameObject>& screen);

  bool preloadStarted_ = false;
};
