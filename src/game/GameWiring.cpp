#include "game/GameWiring.h"

#include <functional>
#include <utility>

#include "audio/AudioManager.h"
#include "economy/GameManager.h"
#include "economy/MoneyPerSec.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "screens/UIManager.h"
#include "world/EnviBox.h"
#include "world/MainCameraIdle.h"
#include "world/ResourceManager.h"
#include "world/RoomInfoPanel.h"
#if STUDIO_HAVE_ADS
#include "ads/AdsManager.h"
#endif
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

// The ad manager, when this build has one: without it no ad is ever ready.
bool RewardedReady() {
#if STUDIO_HAVE_ADS
  AdsManager* ads = AdsManager::Instance();
  return ads && ads->IsRewardedReady();
#else
  return false;
#endif
}

// Every rewarded ad the screens offer pays on success only; a failed one pays nothing.
void ShowRewarded(std::function<void()> success) {
#if STUDIO_HAVE_ADS
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedAd(std::move(success), nullptr);
#else
  (void)success;
#endif
}

void ShowInterstitial() {
#if STUDIO_HAVE_ADS
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
#endif
}

#if STUDIO_HAVE_MENU
engine::Routine RefreshRoomCardsNextFrame() {
  co_await engine::NextFrame{};
  ResourceManager* r = ResourceManager::Instance();
  if (!r) co_return;
  for (auto& income : r->moneyPerSec)
    if (income) income->UpdateIncome();
  if (EnviBox* box = r->envi.Get())
    for (auto& panel : box->panel)
      if (panel && panel->activeSelf())
        if (auto* card = panel->GetComponent<RoomInfoPanel>()) card->Refresh();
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
  // The kit plugs in product analytics (logEvent) and the ad manager (loadInterstitial) on its
  // own (PlugKitHooks, from the composition root).
  // Left for their own features: the song manager (initSongs, forEachSong), the hiring and song
  // maker screens (refreshHiring, refreshSongMaker) and the mini-game manager (setCurrentMiniGame).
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
  // The result screen's interstitial and the offline-income screen's double.
  h.showInterstitial = ShowInterstitial;
  h.showRewardedAd = ShowRewarded;
  // Left for their own features: the music manager (musicInit, playNextSong, stopPlaying), the
  // song catalogue (catalogPreload) and the mini-game manager (miniGameInit, playChosenMiniGame).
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
    ZoomStudio* zoom = r->zoomStudio[static_cast<size_t>(index)].Get();
    if (!zoom) return;
    zoom->ZoomCamera();
    // A purchase asks for the focus before it raises the room's level, so the info panel the
    // focus opened would keep the old level and income: read them again once it is through.
    r->StartRoutine(RefreshRoomCardsNextFrame());
  };
  h.currentSongAnim = [](const std::string& state) {
    if (UIManager* ui = Ui()) ui->CurrentSongAnimation(state);
  };
  // The boost button.
  h.isRewardedReady = RewardedReady;
  h.showRewardedAd = ShowRewarded;
  // Left for their own features: the music and song managers (stopSongLabPlayer, playNextSong,
  // stopMusic) and the song-lab tab (songLabEnableUI, songLabCheckTutorial, songLabPointerShown,
  // hideSongLabPointer).
}
#else
void GameWiring::WireMenu(UIMenu&) {}
#endif
