/*
 * Init picks the next game and a room, then starts a wait; LoadGame shows the button when the wait
 * ends, and PlayGames starts the game and hides the button again. The next Init then picks the
 * following game. Rooms are shared through the game manager's buttonFlag, where each button writes
 * its room at its own btnID and -1 means none.
 */
#include "minigames/ButtonMiniGame.h"

#include <algorithm>

#include "economy/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "minigames/MiniGameManager.h"

void ButtonMiniGame::Awake() {
  // Its own generator, so the order does not move with the game's draws.
  rnd.seed(static_cast<uint32_t>(engine().random().Range(0, 1 << 30)));
}

bool ButtonMiniGame::shown() const {
  engine::ui::Button* b = button.Get();
  return b && b->gameObject().activeSelf();
}

int32_t ButtonMiniGame::Type(int32_t id) {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->UpgradeLevel(id) : 0;
}

bool ButtonMiniGame::CanPlace(int32_t id) const {
  GameManager* gm = GameManager::Instance();
  if (!gm) return true;
  for (size_t slot = 0; slot < gm->buttonFlag.size(); ++slot)
    if (static_cast<int32_t>(slot) != btnID && gm->buttonFlag[slot] == id) return false;
  return true;
}

std::vector<int32_t> ButtonMiniGame::Offered() const {
  std::vector<int32_t> ids;
  MiniGameManager* manager = MiniGameManager::Instance();
  for (int32_t id : miniGameIds)
    if (manager && manager->IsComplete(id)) ids.push_back(id);
  return ids;
}

void ButtonMiniGame::Shuffle() {
  currentMiniGamesOrder = offeredFrom_;
  std::shuffle(currentMiniGamesOrder.begin(), currentMiniGamesOrder.end(), rnd);
  // The walk restarts with each new order, which keeps gamePlayed a valid index while the order
  // has entries.
  gamePlayed = 0;
}

int32_t ButtonMiniGame::ChooseRoom() {
  std::vector<int32_t> free;
  for (int32_t room = 0; room < kRooms; ++room)
    if (Type(room) > 0 && CanPlace(room)) free.push_back(room);
  // Drawn among the rooms that can take it, so two buttons never share one while another is
  // free; with none left it goes to the vocal studio.
  if (free.empty()) return 0;
  return free[static_cast<size_t>(engine().random().Range(0, static_cast<int>(free.size())))];
}

void ButtonMiniGame::Init() {
  GameManager* gm = GameManager::Instance();
  MiniGameManager* manager = MiniGameManager::Instance();
  if (!gm || !manager) return;
  // A button still waiting to be tapped keeps its game and room; only the ready flag and the
  // quick-play target are renewed.
  if (shown()) {
    gm->isReadyMiniGames = true;
    engine::Ref<ButtonMiniGame> self(this);
    manager->SetQuickPlay([self] {
      if (self) self->PlayGames();
    });
    return;
  }
  // Released before the early return below, so a button with nothing to offer holds no room.
  if (btnID >= 0 && btnID < static_cast<int32_t>(gm->buttonFlag.size())) gm->buttonFlag[static_cast<size_t>(btnID)] = -1;
  const std::vector<int32_t> offered = Offered();
  if (offered.empty()) {  // nothing of this button can be played yet
    _LoadGame.Stop();
    return;
  }
  // Reshuffled only when the playable ids changed; otherwise the walk goes on where it stopped, so
  // no id repeats early.
  if (offered != offeredFrom_) {
    offeredFrom_ = offered;
    Shuffle();
  }
  gameLoaded = currentMiniGamesOrder[static_cast<size_t>(gamePlayed)];
  timer = static_cast<float>(engine().random().Range(1, 5));
  placement = ChooseRoom();
  if (btnID >= 0 && btnID < static_cast<int32_t>(gm->buttonFlag.size())) gm->buttonFlag[static_cast<size_t>(btnID)] = placement;
  // Ids count from 1 here and the list from 0: game 3 reads entry 2.
  if (labelGame) labelGame->SetText(manager->objectivesShort[static_cast<size_t>(gameLoaded - 1)]);
  // Ends an earlier wait, so a repeated Init leaves one routine running.
  _LoadGame.Stop();
  // On the game manager, like every wait of the buttons.
  _LoadGame = gm->StartRoutine(LoadGame());
}

engine::Routine ButtonMiniGame::LoadGame() {
  // The routine runs on the game manager and can outlast this button, so after the wait members
  // are reached only through this reference once it is checked. The managers are looked up again
  // for the same reason.
  engine::Ref<ButtonMiniGame> self(this);
  co_await engine::WaitSeconds{timer};
  ButtonMiniGame* me = self.Get();
  GameManager* gm = GameManager::Instance();
  MiniGameManager* manager = MiniGameManager::Instance();
  if (!me || !gm || !manager) co_return;
  gm->isReadyMiniGames = true;
  if (engine::ui::Button* b = me->button.Get()) b->gameObject().SetActive(true);
  manager->SetQuickPlay([self] {
    if (self) self->PlayGames();
  });
}

void ButtonMiniGame::PlayGames() {
  GameManager* gm = GameManager::Instance();
  if (!gm || !IsMiniGameId(gameLoaded)) return;
  gm->PlayMiniGame(gameLoaded);
  // With three ids, the third play brings gamePlayed to 3, so a new order is shuffled and the
  // count returns to 0.
  if (++gamePlayed >= static_cast<int32_t>(currentMiniGamesOrder.size())) Shuffle();
  // Hidden last, since Init picks another game only for a button that is not shown.
  if (engine::ui::Button* b = button.Get()) b->gameObject().SetActive(false);
}
