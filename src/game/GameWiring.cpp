#include "game/GameWiring.h"

#include "audio/AudioManager.h"
#include "economy/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "screens/UIManager.h"
#include "world/MainCameraIdle.h"
#include "world/ResourceManager.h"
#if STUDIO_HAVE_MENU
#include "screens/menu/UIMenu.h"
#include "screens/menu/UnlockStudio.h"
#endif

namespace {

UIManager* Ui() { return UIManager::Instance(); }

#if STUDIO_HAVE_MENU
UIMenu* Menu() {
  UIManager* ui = Ui();
  return ui ? dynamic_cast<UIMenu*>(ui->uiMenu.Get()) : nullptr;
}
template <class F>
std::function<void()> OnMenu(F f) {
  return [f] {
    if (UIMenu* menu = Menu()) f(*menu);
  };
}
#endif

bool TutorialShown() {
  UIManager* ui = Ui();
  return ui && ui->tutorial && ui->tutorial->activeInHierarchy();
}

}  // namespace

void GameWiring::WireAll(engine::Engine& engine) {
  if (GameManager* gm = GameManager::Instance()) WireGameManager(engine, *gm);
  if (UIManager* ui = UIManager::Instance()) WireScreens(engine, *ui);
  if (AudioManager* audio = AudioManager::Instance()) WireAudio(*audio);
  if (ResourceManager* resources = ResourceManager::Instance()) WireWorld(*resources);
}

void GameWiring::WireGameManager(engine::Engine& engine, GameManager& gm) {
  GameManagerHooks& h = gm.hooks;
  h.currentState = [] {
    UIManager* ui = Ui();
    return ui ? ui->currState : UISTATE::MENU;
  };
  h.startTransition = [](int32_t loadStage, float delay) {
    if (UIManager* ui = Ui()) ui->StartTransition(loadStage, delay);
  };
#if STUDIO_HAVE_MENU
  h.updateMenuMoney = OnMenu([](UIMenu& m) { m.UpdateMoney(); });
  h.setQuickPlay = OnMenu([](UIMenu& m) { m.SetQuickPlay(); });
#endif
  engine::Engine* e = &engine;
  h.setMultiTouch = [e](bool on) {
    if (engine::Platform* p = engine::Platform::Of(*e)) p->input().multiTouchEnabled = on;
  };
  h.setTargetFrameRate = [e](int32_t fps) {
    if (engine::Platform* p = engine::Platform::Of(*e)) p->SetTargetFrameRate(fps);
  };
  h.setVolumeProfile = [e](int32_t profile) {
    if (auto* render = e->Get<engine::RenderSystem>()) render->SetQuality(profile);
  };
  // Left for their own features: the song manager (initSongs, forEachSong), the hiring and song
  // maker screens (refreshHiring, refreshSongMaker), the mini-game manager (setCurrentMiniGame),
  // the ad manager (loadInterstitial) and product analytics (logEvent; until then events are
  // written to the log).
}

void GameWiring::WireScreens(engine::Engine& engine, UIManager& ui) {
  UIManagerHooks& h = ui.hooks;
#if STUDIO_HAVE_MENU
  h.findMenu = [](engine::GameObject& menuObject) -> engine::Component* {
    UIMenu* menu = menuObject.GetComponent<UIMenu>();
    if (menu) WireMenu(*menu);
    return menu;
  };
  h.menuUpdateUI = OnMenu([](UIMenu& m) { m.UpdateUI(); });
  h.menuScrollTop = OnMenu([](UIMenu& m) { m.ScrollTop(); });
  h.menuHideLevelPopups = OnMenu([](UIMenu& m) { m.HideLevelPopups(); });
  h.menuHideBoostButton = OnMenu([](UIMenu& m) { m.HideBoostButton(); });
  h.menuInit = OnMenu([](UIMenu& m) { m.Init(); });
  h.menuDeclinePurchase = OnMenu([](UIMenu& m) { m.DeclinePurchase(m.tempID); });
  h.menuUpdateUpgrade = OnMenu([](UIMenu& m) { m.UpdateUpgrade(); });
  h.menuCheckTutorial = [](int32_t id) {
    if (UIMenu* m = Menu()) m->CheckTutorial(id);
  };
#endif
  h.audioPreload = []() -> engine::Routine {
    if (AudioManager* audio = AudioManager::Instance()) co_await audio->Preload();
  };
  h.resourcePreload = []() -> engine::Routine {
    if (ResourceManager* resources = ResourceManager::Instance()) co_await resources->Preload();
  };
  h.playSfx = [](SFX sfx) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(sfx);
  };
  h.muteSound = [](bool mute) {
    if (AudioManager* audio = AudioManager::Instance()) audio->MuteSound(mute);
  };
  h.muteBGM = [](bool mute) {
    if (AudioManager* audio = AudioManager::Instance()) audio->MuteBGM(mute);
  };
  h.enableCameraController = [](bool on) {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->hooks.enableCameraController) gm->hooks.enableCameraController(on);
  };
  // The tutorial's view of the vocal studio.
  engine::Engine* e = &engine;
  h.updateCameraBounds = [e] {
    if (auto* camera = e->scene().FindObjectOfType<MainCameraIdle>(true)) camera->UpdateBound();
  };
  h.tutorialCameraMove = [e] {
    if (auto* camera = e->scene().FindObjectOfType<MainCameraIdle>(true)) camera->FlyTo({-10, -5.7f}, 30, 0.5f);
  };
  // Left for their own features: the music manager (musicInit, playNextSong, stopPlaying), the
  // song catalogue (catalogPreload), the mini-game manager (miniGameInit, playChosenMiniGame)
  // and the ad manager (showInterstitial, showRewardedAd: until then no ad is ever available).
}

void GameWiring::WireAudio(AudioManager& audio) {
  audio.hooks.loadingDone = [] {
    UIManager* ui = Ui();
    return ui && ui->doneLoad;
  };
  // Left for the music manager: muteMusic.
}

void GameWiring::WireWorld(ResourceManager& resources) {
  WorldHooks& h = resources.hooks;
  h.levelUpShowing = [] {
    UIManager* ui = Ui();
    return ui && ui->levelUp && ui->levelUp->activeInHierarchy();
  };
#if STUDIO_HAVE_MENU
  h.menuBusy = [] {
    UIMenu* m = Menu();
    return m && (m->isExpand || m->tempTab != 0);
  };
  h.updateUpgradeRow = [](int32_t id) {
    if (UIMenu* m = Menu()) m->UpdateUpgrade(id);
  };
  h.buildUnlockSign = [](engine::GameObject& slot, int32_t type, int32_t price) {
    UnlockStudioHooks hooks;
    hooks.tutorialRunning = TutorialShown;
    hooks.tutorialNext = [] {
      UIManager* ui = Ui();
      if (ui && ui->uiTutorial) ui->uiTutorial->Next();
    };
    hooks.hideTutorialPointer = [] {
      UIManager* ui = Ui();
      if (ui && ui->uiTutorial && ui->uiTutorial->pressHere) ui->uiTutorial->pressHere->SetActive(false);
    };
    UnlockStudio::Build(slot, type, price, std::move(hooks));
  };
#endif
}

#if STUDIO_HAVE_MENU
void GameWiring::WireMenu(UIMenu& menu) {
  MenuHooks& h = menu.hooks;
  h.uiState = [](UISTATE state, float delay) {
    if (UIManager* ui = Ui()) ui->UIState(state, delay);
  };
  h.enableLevelUp = [](int32_t diff) {
    if (UIManager* ui = Ui()) ui->EnableLevelUp(diff);
  };
  h.upgradeEnvi = [](int32_t type, bool backPreview) {
    if (ResourceManager* r = ResourceManager::Instance()) r->UpgradeEnvi(type, backPreview);
  };
  h.zoomCamera = [](int32_t index) {
    ResourceManager* r = ResourceManager::Instance();
    if (!r || index < 0 || index >= static_cast<int32_t>(r->zoomStudio.size())) return;
    if (ZoomStudio* zoom = r->zoomStudio[static_cast<size_t>(index)].Get()) zoom->ZoomCamera();
  };
  h.currentSongAnim = [](const std::string& state) {
    if (UIManager* ui = Ui()) ui->CurrentSongAnimation(state);
  };
  // Left for their own features: the ad manager (isRewardedReady, showRewardedAd), the music and
  // song managers (stopSongLabPlayer, playNextSong, stopMusic) and the song-lab
  // tab (songLabEnableUI, songLabCheckTutorial, songLabPointerShown, hideSongLabPointer).
}
#else
void GameWiring::WireMenu(UIMenu&) {}
#endif
