/*
 * Runs one set from its first member to the win. StartGame prepares the first member and the
 * screen, then shows the set. Finish looks up the finished member's rule in the catalogue and
 * either passes control to the hand-over or tells the manager the set is won.
 */
#include "minigames/B_MiniGame.h"

#include "minigames/Cat.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "minigames/MiniGame.h"
#include "minigames/MiniGameCatalog.h"
#include "minigames/MiniGameHandOver.h"
#include "minigames/MiniGameManager.h"
#include "minigames/UIGameplay.h"

MiniGame* B_MiniGame::Member(int32_t id) const {
  auto it = members.find(id);
  return it == members.end() ? nullptr : it->second.Get();
}

void B_MiniGame::StartGame() {
  UIGameplay* screen = UIGameplay::Current();
  // Cleared before Init, so a target set during Init is not wiped.
  if (screen) screen->progressTargetValue = 0;
  // A missing first member is only logged; the set is still shown.
  if (MiniGame* first = Member(games)) first->Init(InitialParameters::For(games, engine().random()));
  else engine::Log::Error(Cat("Mini-games: set ", games, " lacks its first member"));
  if (screen) screen->SetUIMode(uiMode);
  gameObject().SetActive(true);
}

void B_MiniGame::Finish(int32_t id) {
  MiniGameManager* manager = MiniGameManager::Instance();
  if (!manager) return;
  const MiniGameCatalog& catalog = manager->catalog();
  if (!IsMiniGameId(id)) return;
  const MiniGameInfo& info = catalog.Game(id);
  const MiniGameCompletion& c = info.completion;
  // The steps depend on whether this set contains the member named by ifPresent.
  const std::vector<HandOverStep>& steps = c.StepsFor(Member(c.ifPresent) != nullptr);
  if (steps.empty()) {
    manager->Win(info.winMusic);
    return;
  }
  // A single step is taken without a draw, so it does not advance the game's random sequence. With
  // three steps, Range(0, 3) picks index 0, 1 or 2.
  const HandOverStep& step =
      steps.size() == 1 ? steps.front() : steps[static_cast<size_t>(engine().random().Range(0, static_cast<int>(steps.size())))];
  MiniGameHandOver* h = handOver.Get();
  if (!h || !Member(step.owner)) {
    // A set that is offered has every owner its chains use; this one was not checked.
    engine::Log::Error(Cat("Mini-games: ", id, " hands over through ", step.owner, ", which set ", games,
                           " lacks; the set ends here"));
    manager->Win(info.winMusic);
    return;
  }
  h->NextGame(step.owner, step.index);
}
