/*
 * Takes a set from its id to the result screen. Init loads the templates and stores a check for
 * each set; PlayMiniGames clears the old set, tests the id against those checks and spawns the new
 * one; Win starts a delayed routine that fixes the reward and opens the result. A serial that
 * grows with each play and a playing flag are shared by these steps, so a late win can tell that
 * its set is no longer played. Init has to run before a play, because until then every set counts
 * as incomplete.
 */
#include "minigames/MiniGameManager.h"

#include "minigames/Cat.h"
#include "common/Chronos.h"
#include "economy/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "minigames/B_MiniGame.h"
#include "minigames/MiniGameFamilies.h"
#include "roles/IAdOffers.h"
#include "roles/IMusic.h"
#include "roles/ISoundEffects.h"
#include "screens/UIManager.h"

std::string MiniGameManager::TemplatePath(int32_t id) {
  return Cat(MINI_GAMES_PATH, "/minigame", id);
}

void MiniGameManager::Awake() {
  const MiniGameCatalog& c = catalog();
  for (int32_t id = 1; id <= TOTAL_MINI_GAMES; ++id) {
    objectives[static_cast<size_t>(id - 1)] = c.Game(id).objective;
    objectivesShort[static_cast<size_t>(id - 1)] = c.Game(id).shortName;
  }
}

const MiniGameCatalog& MiniGameManager::catalog() const { return MiniGameCatalog::Shipped(); }

void MiniGameManager::Init() {
  // Ids start at 1 and array entries at 0, so template 1 goes to entry 0.
  for (int32_t n = 1; n <= TOTAL_MINI_GAMES; ++n) miniGames[static_cast<size_t>(n - 1)] = engine().templates().Load(TemplatePath(n));
  CheckSets();
}

void MiniGameManager::CheckSets() {
  const MiniGameFamilies& families = MiniGameFamilies::All();
  std::string offered;
  for (int32_t id = 1; id <= TOTAL_MINI_GAMES; ++id) {
    SetCheckResult& r = checks_[static_cast<size_t>(id - 1)];
    // A template reference that tests false adds a missing item, which keeps the set from being
    // drawn or started.
    r = SetCheck::Check(catalog(), id, [&families](int32_t m) { return families.IsBuilt(m); },
                        static_cast<bool>(miniGames[static_cast<size_t>(id - 1)]));
    if (r.complete) offered += Cat(offered.empty() ? "" : " ", id);
  }
  checked_ = true;
  engine::Log::Info("Mini-games: complete sets: " + (offered.empty() ? std::string("none") : offered));
}

const SetCheckResult& MiniGameManager::Check(int32_t id) const {
  static const SetCheckResult none;
  // Before the first check, or for an id out of range, the caller gets a shared empty result whose
  // complete flag is false.
  if (!checked_ || !IsMiniGameId(id)) return none;
  return checks_[static_cast<size_t>(id - 1)];
}

std::vector<int32_t> MiniGameManager::CompleteIds() const {
  std::vector<int32_t> ids;
  for (int32_t id = 1; id <= TOTAL_MINI_GAMES; ++id)
    if (IsComplete(id)) ids.push_back(id);
  return ids;
}

void MiniGameManager::ClearMiniGames() {
  if (B_MiniGame* set = currentMiniGame.Get()) set->gameObject().Destroy();
  currentMiniGame.Reset();
}

void MiniGameManager::ReturnToStudio(const std::string& why) {
  engine::Log::Error("Mini-games: " + why + "; back to the studio");
  // The transition shows the mini-game world right after this call; the studio comes back
  // once that has happened.
  Chronos::WaitOnRealtimeSecond([] {
    // The singletons are looked up when the delayed call runs, not captured, so one that has gone
    // by then is skipped.
    if (UIManager* ui = UIManager::Instance()) ui->UIState(UISTATE::MENU, 0);
    if (GameManager* gm = GameManager::Instance()) gm->ChangeEnvironment(true);
  }, 0);
}

void MiniGameManager::PlayMiniGames(int32_t game) {
  ClearMiniGames();
  // Raised before anything below can turn the play down, so a win still waiting from the earlier
  // set no longer matches.
  ++serial_;
  playing_ = false;
  winning_ = false;
  if (IWin.IsRunning()) IWin.Stop();
  if (game > TOTAL_MINI_GAMES) {
    const std::vector<int32_t> ids = CompleteIds();
    if (ids.empty()) return ReturnToStudio("no mini-game can be played");
    // With three complete ids the draw must give 0, 1 or 2, so this relies on Range leaving out
    // its upper bound.
    game = ids[static_cast<size_t>(engine().random().Range(0, static_cast<int>(ids.size())))];
  }
  if (!IsMiniGameId(game)) return ReturnToStudio(Cat(game, " is not a mini-game"));
  const SetCheckResult& check = Check(game);
  if (!check.complete) return ReturnToStudio(Cat("set ", game, " cannot be played (", check.MissingText(), ")"));

  miniGame = game;
  engine::GameObject* spawned = engine().templates().Instantiate(miniGames[static_cast<size_t>(game - 1)], parentMiniGames.Get());
  B_MiniGame* set = spawned ? spawned->GetComponent<B_MiniGame>() : nullptr;
  if (!set) {
    // currentMiniGame does not hold this object yet, so a later ClearMiniGames would not remove
    // it.
    if (spawned) spawned->Destroy();
    return ReturnToStudio(Cat("template ", game, " did not build a set"));
  }
  currentMiniGame.Reset(set);
  spawned->transform().SetPosition({0, 0, 0});
  // Set before StartGame, so IsPlaying already holds for whatever the start sets going.
  playing_ = true;
  set->StartGame();
}

// The set itself stays until the next clear; a win still waiting sees the flag down and ends
// without a result.
void MiniGameManager::Leave() { playing_ = false; }

void MiniGameManager::Win(bool useWinMusic) {
  isGameplay = false;
  winning_ = true;
  if (useWinMusic) music().PlayInstrument(4);
  // A second win restarts the wait instead of leaving two routines to open the result.
  if (IWin.IsRunning()) IWin.Stop();
  // On the game manager, so that clearing the set does not end it.
  if (GameManager* gm = GameManager::Instance()) IWin = gm->StartRoutine(WinRoutine(serial_));
}

engine::Routine MiniGameManager::WinRoutine(uint64_t serial) {
  co_await engine::WaitSeconds{kWinSeconds};
  GameManager* gm = GameManager::Instance();
  UIManager* ui = UIManager::Instance();
  // Things may have changed during the wait: a new play raises the serial, leaving lowers the
  // flag, and in a state other than INGAME the result must not open.
  if (!gm || !ui || serial != serial_ || !playing_ || ui->currState != UISTATE::INGAME) co_return;
  playing_ = false;
  gm->SetTempExp(engine().random().Range(90, 180));
  gm->SetTempMoney(gm->GetMoneyMiniGame());
  ui->UIState(UISTATE::RESULT, 0);
}

void MiniGameManager::SetQuickPlay(std::function<void()> play) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // The old action is dropped first, so passing an empty function clears quick play, and the
  // screens are told only about a new one.
  gm->quickPlay = nullptr;
  if (!play) return;
  gm->quickPlay = std::move(play);
  gm->roles.screens->SetQuickPlay();
}

void MiniGameManager::Connect(IMusic* music, IAdOffers* ads, ISoundEffects* sound) {
  music_ = music;
  ads_ = ads;
  sound_ = sound;
}

// Each of the three getters falls back to a null object, so callers need no null test before or
// after Connect.
IMusic& MiniGameManager::music() const { return music_ ? *music_ : NullMusic::Instance(); }
IAdOffers& MiniGameManager::ads() const { return ads_ ? *ads_ : NullAdOffers::Instance(); }
ISoundEffects& MiniGameManager::sound() const { return sound_ ? *sound_ : NullSoundEffects::Instance(); }
