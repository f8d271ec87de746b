/*
 * Builds the screens at launch and moves the game between them afterwards. Preload creates each
 * screen in turn, looks up its component, hands out the roles and awaits the other managers, then
 * enters the tutorial or the menu. Later changes go through UIState, which blocks touches and
 * schedules Switch; Switch shows and hides screens and records currState last. Screens and
 * components may be absent, so they are tested before use.
 */
#include "screens/UIManager.h"

#include <memory>

#include "common/Chronos.h"
#include "common/Const.h"
#include "economy/GameManager.h"
#include "common/Vibration.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSystem.h"
#include "screens/ButtonFeedback.h"
#include "screens/menu/UnlockStudio.h"

using engine::GameObject;
using engine::Ref;

namespace {

// Falls back to the null sounds when there is no manager, so the static PlaySfx and Click can be
// called at any time.
ISoundEffects& SoundOf(UIManager* manager) {
  return manager ? *manager->roles.sound : static_cast<ISoundEffects&>(NullSoundEffects::Instance());
}

}  // namespace

std::string UIManager::TemplatePath(const std::string& name) { return std::string(Const::UI_PATH) + name; }

void UIManager::Start() {
  if (preloadStarted_) return;
  preloadStarted_ = true;
  StartRoutine(Preload());
}

void UIManager::Init() { StartRoutine(Preload()); }

void UIManager::PlaySfx(SFX sfx) { SoundOf(instance.Get()).PlaySFX(sfx); }

void UIManager::Click(SFX sfx) { ButtonFeedback::Click(SoundOf(instance.Get()), sfx); }

void UIManager::CurrentSongAnimation(const std::string& state) {
  if (UICurrentSong* panel = uiCurrentSong.Get()) panel->Play(state);
}

// Prefers the UI system's input and falls back to the platform's. The result is null when neither
// exists, so callers test it.
engine::Input* UIManager::input() const {
  if (auto* ui = engine().Get<engine::ui::UiSystem>()) return &ui->input();
  if (engine::Platform* platform = engine::Platform::Of(engine())) return &platform->input();
  return nullptr;
}

void UIManager::SetMultiTouch(bool enabled) {
  if (engine::Input* in = input()) in->multiTouchEnabled = enabled;
}

bool UIManager::blocking() const {
  GameObject* blocker = raycast.Get();
  return blocker && blocker->activeSelf();
}

void UIManager::Hide(Ref<GameObject>& screen) {
  if (GameObject* o = screen.Get()) o->SetActive(false);
}

void UIManager::Show(Ref<GameObject>& screen) {
  if (GameObject* o = screen.Get()) o->SetActive(true);
}

// Overwrites the field even when the screen or its component is missing, leaving it null rather
// than pointing at an earlier screen.
template <class T>
void UIManager::Find(Ref<T>& field, const Ref<GameObject>& screen) {
  GameObject* o = screen.Get();
  field.Reset(o ? o->GetComponent<T>() : nullptr);
}

// --- state changes -------------------------------------------------------------------------

void UIManager::UIState(UISTATE state, float duration) {
  // The blocker goes up now, not when the delay ends, so no tap can reach the old screen while the
  // change is pending. Switch takes it down again.
  Show(raycast);
  SetMultiTouch(false);
  // The wait may outlast the manager; the Ref then yields null and the change is dropped.
  Ref<UIManager> self(this);
  Chronos::WaitOnRealtimeSecond([self, state] {
    if (UIManager* manager = self.Get()) manager->Switch(state);
  }, duration);
}

void UIManager::Switch(UISTATE state) {
  GameManager* gm = GameManager::Instance();
  // Every change clears the mini-game flag first, and only INGAME sets it again below, so no other
  // state has to remember to.
  if (gm) gm->SetIsMinigame(false);
  switch (state) {
    case UISTATE::MENU:
      EnterMenu();
      break;
    case UISTATE::LEAVE:
      Show(leave);
      break;
    case UISTATE::RESULT:
      roles.ads->ShowInterstitial();
      StateScreen::Enable(uiResult.Get());
      Hide(gameplay);
      Show(result);
      break;
    case UISTATE::INGAME:
      isTransition = false;
      StateScreen::Enable(uiGameplay.Get());
      if (gm) gm->SetIsMinigame(true);
      Hide(mainMenu);
      Show(gameplay);
      Hide(result);
      if (uiCurrentSong) uiCurrentSong->DisableUI();
      Hide(currentSong);
      roles.music->StopPlaying();
      break;
    case UISTATE::SETTINGS:
      Show(settings);
      break;
    case UISTATE::HIRING:
      Show(hire);
      roles.songScreens->OpenHiring();
      break;
    case UISTATE::SONGLAB:
      roles.songScreens->OpenSongMaker();
      Show(songLab);
      roles.music->StopPlaying();
      break;
  }
  // Set after the screens have changed, so code called from the cases above still reads the
  // previous state from CurrentState.
  currState = state;
  Hide(raycast);
  if (state == UISTATE::MENU && gm && !gm->Tutorial()) roles.music->PlayNextSong(false, false, false);
}

void UIManager::EnterMenu() {
  GameManager* gm = GameManager::Instance();
  // With tempLevel 3 and the record at level 5, this opens the level-up screen for a jump of 2.
  // Storing the level afterwards keeps the next return to the menu from showing it again.
  if (gm && tempLevel < gm->Level()) {
    EnableLevelUp(gm->Level() - tempLevel);
    tempLevel = gm->Level();
  }
  Show(mainMenu);
  // UIState turned multi-touch off for the change; the menu is the state that turns it back on.
  SetMultiTouch(true);
  if (uiMenu) uiMenu->ScrollTop();
  minigameCount = 0;
  // During the tutorial the menu comes up without the boost button, the song strip, the mini-game
  // buttons or the offline income.
  if (!gm || gm->Tutorial()) {
    if (uiMenu) uiMenu->HideBoostButton();
  } else {
    gm->InitButtonMiniGames();
    if (uiMenu) uiMenu->UpdateUI();
    Show(currentSong);
    if (gm->isOfflineIncome) {
      // Cleared before the screen opens, so the income is offered once and not on each return to
      // the menu.
      gm->isOfflineIncome = false;
      OfflineIncome(gm->TempMoney());
    }
  }
  if (uiMenu) uiMenu->HideLevelPopups();
  Hide(leave);
  Hide(settings);
  Hide(gameplay);
  Hide(result);
  Hide(songLab);
}

void UIManager::Update() {
  GameManager* gm = GameManager::Instance();
  // While loading, the state is MENU only by default: the back key would open the quit
  // confirmation behind the loading screen.
  if (!gm || gm->Tutorial() || blocking() || (loading && loading->activeInHierarchy())) return;
  engine::Input* in = input();
  if (!in || !in->backPressed()) return;
  // The open screen handles its own closing: the quit confirmation's Cancel, for one, asks for the
  // menu state itself. States not listed ignore the back key.
  switch (currState) {
    case UISTATE::MENU:
      Vibration::Vibrate(Vibration::kClickMs);
      UIState(UISTATE::LEAVE, 0);
      break;
    case UISTATE::LEAVE:
      if (uiLeave) uiLeave->Cancel();
      break;
    case UISTATE::SETTINGS:
      if (uiSettings) uiSettings->Accept();
      break;
    default:
      break;
  }
}

// --- entry points --------------------------------------------------------------------------

void UIManager::StartTransition(int32_t loadStage, float delay) {
  Show(transition);
  if (uiTransition) uiTransition->StartTransition(loadStage, delay);
}

void UIManager::RaycastTarget(bool act) {
  if (act) Show(raycast);
  else Hide(raycast);
  isTransition = act;
}

void UIManager::EnableLevelUp(int32_t diffLevel) {
  // The texts and the prize are filled in before the screen is shown.
  if (uiLevelUp) uiLevelUp->EnableUI(diffLevel);
  Show(levelUp);
  // Acknowledged: the studio does not open this level's screen (and pay its prize) again.
  if (GameManager* gm = GameManager::Instance(); gm && tempLevel < gm->Level()) tempLevel = gm->Level();
}

void UIManager::OfflineIncome(const BigInteger& temp) {
  if (uiOfflineIncome) uiOfflineIncome->EnableUI(temp);
}

void UIManager::ChangeSong(const std::string& title, bool isChange) {
  UICurrentSong* panel = uiCurrentSong.Get();
  if (!panel) return;
  if (isChange) panel->ChangeSong(title);
  else panel->EnableUI(title);
}

// --- the screens as the economy and the studio see them -------------------------------------

void UIManager::SetQuickPlay() {
  if (uiMenu) uiMenu->SetQuickPlay();
}

bool UIManager::MenuBusy() const {
  const UIMenu* menu = uiMenu.Get();
  return menu && menu->Busy();
}

bool UIManager::LevelUpShowing() const { return levelUp && levelUp->activeInHierarchy(); }

void UIManager::UpdateUpgradeRow(int32_t id) {
  if (uiMenu) uiMenu->UpdateUpgrade(id);
}

void UIManager::BuildUnlockSign(GameObject& slot, int32_t type, int32_t price, const std::string& name) {
  // The signs are built once the tutorial screen is; without one they have no tutorial to tell.
  UnlockStudio::Roles signRoles;
  signRoles.world = roles.world;
  if (uiTutorial) signRoles.tutorial = uiTutorial.Get();
  signRoles.sound = roles.sound;
  UnlockStudio::Build(slot, type, price, name, signRoles);
}

// --- loading sequence ----------------------------------------------------------------------

engine::Routine UIManager::Create(const std::string& name, Ref<GameObject>& field) {
  // Shared with the load callback, which may outlive this routine if the manager goes first.
  auto loaded = std::make_shared<std::optional<engine::TemplateRef>>();
  engine().templates().LoadAsync(TemplatePath(name), [loaded](engine::TemplateRef ref) { *loaded = ref; });
  while (!loaded->has_value()) co_await engine::NextFixedStep{};
  // The optional tells two cases apart: empty means the load has not answered yet, which the loop
  // waits out, while a filled one may still hold a null template, which is tested here.
  if (**loaded) field.Reset(engine().templates().Instantiate(**loaded, canvas.Get()));
}

void UIManager::AddBar(float value) {
  if (UILoading* screen = uiLoading.Get()) screen->AddLoadingBar(value);
}

engine::Routine UIManager::Preload() {
  roles.sound->SetLoadingDone(false);
  if (engine::Platform* platform = engine::Platform::Of(engine())) platform->SetDisplaySleepAllowed(false);
  // Comes first so that the bar exists before the first AddBar. A loading screen that is already
  // set is kept rather than built twice.
  if (!loading) co_await Create("Loading", loading);
  Find(uiLoading, loading);
  co_await Create("Menu", mainMenu);
  co_await Create("Tutorial", tutorial);
  co_await Create("CurrentSong", currentSong);
  co_await Create("Hiring", hire);
  co_await Create("SongMaker", songLab);
  AddBar(0.1f);
  co_await Create("Leave", leave);
  co_await Create("Settings", settings);
  co_await Create("LevelUp", levelUp);
  co_await Create("Gameplay", gameplay);
  co_await Create("Result", result);
  co_await Create("OfflineIncome", offlineIncome);
  AddBar(0.1f);
  co_await Create("Transition", transition);
  co_await Create("Raycast", raycast);

  Find(uiMenu, mainMenu);
  // The menu gets the role pointers as they are at this moment, so the real roles must be
  // connected before the sequence gets here; a later change to roles does not reach it.
  if (UIMenu* menu = uiMenu.Get()) menu->roles = {this, roles.world, roles.ads, roles.music, roles.songScreens, roles.sound};
  AddBar(0.1f);
  Find(uiSettings, settings);
  Find(uiLeave, leave);
  Find(uiLevelUp, levelUp);
  AddBar(0.1f);
  uiGameplay.Reset(StateScreen::On(gameplay.Get()));
  uiResult.Reset(StateScreen::On(result.Get()));
  Find(uiTransition, transition);
  Find(uiCurrentSong, currentSong);
  if (UICurrentSong* panel = uiCurrentSong.Get()) panel->music = roles.music;
  if (UIMenu* menu = uiMenu.Get(); menu && currentSong)
    if (engine::Transform* strip = currentSong->transform().Find("Panel")) menu->songStrip.Reset(&strip->gameObject());
  Find(uiTutorial, tutorial);
  Find(uiOfflineIncome, offlineIncome);
  AddBar(0.1f);
  roles.miniGames->Init();
  AddBar(0.1f);
  co_await roles.music->Init();
  co_await roles.sound->Preload();
  AddBar(0.2f);
  if (GameManager* gm = GameManager::Instance()) co_await gm->Preload();
  // The steps so far add up to 0.9 and the bar aims one step ahead, at 1.0, so from here it is
  // heading for full while the world and the catalog still load.
  AddBar(0.1f);
  co_await roles.world->Preload();
  co_await roles.catalog->Preload();
  AddBar(0.1f);
  // The settings and the menu are initialised only after the awaited preloads, the game manager's
  // among them, so they start from loaded data.
  if (uiSettings) uiSettings->Init();
  if (uiMenu) uiMenu->Init();
  roles.songScreens->InitSongScreens();
  AddBar(0.1f);
  co_await engine::WaitSeconds{1};

  // Started on the loading screen and not awaited, so the launch goes on while it fades. The
  // menu's delay of 0.4 seconds is shorter than the fade's 0.67, so the change happens behind the
  // closing screen.
  if (uiLoading) uiLoading->StartRoutine(uiLoading->FadeAnimation());
  GameManager* gm = GameManager::Instance();
  if (gm && gm->Tutorial()) {
    Show(tutorial);
  } else {
    UIState(UISTATE::MENU, 0.4f);
  }
  doneLoad = true;
  roles.sound->SetLoadingDone(true);
  // Runs before the delayed Switch, so the level already in the record counts as acknowledged.
  // Otherwise a player returning at level 12 would meet tempLevel 0 and be shown a jump of 12
  // levels, with its prize.
  if (gm) tempLevel = gm->Level();
  engine::Log::Info(gm && gm->Tutorial() ? "UIManager: loaded; the first-run tutorial starts"
                                         : "UIManager: loaded; entering the studio");
}
