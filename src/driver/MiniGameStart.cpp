/*
 * Runs through the conditions for entering a mini-game set and returns the first one that fails as
 * a readable reason. PlayMiniGame is reached only when all of them hold, so a refused start never
 * gets that far.
 */
#include "driver/MiniGameStart.h"

#include "driver/ScreenStateName.h"
#include "economy/GameManager.h"
#include "engine/core/Engine.h"
#include "minigames/MiniGameManager.h"
#include "screens/UIManager.h"

namespace driver {

std::string MiniGameStart::Start(engine::Engine& engine, std::optional<UISTATE> state, int32_t id) {
  // Looked up rather than asked for: Instance() would make a manager where there is none.
  auto* manager = engine.scene().FindObjectOfType<MiniGameManager>(true);
  auto* gm = engine.scene().FindObjectOfType<GameManager>(true);
  auto* ui = engine.scene().FindObjectOfType<UIManager>(true);
  // Has to come first: the checks below dereference all three managers and the state.
  if (!manager || !gm || !ui || !state) return "the game has no mini-games";
  const std::string set = "set " + std::to_string(id);
  // Asked before the studio's condition, so a set that cannot be finished gives this reason
  // whatever screen is showing.
  if (const SetCheckResult& check = manager->Check(id); !check.complete)
    return set + " cannot be played to its end, so no entry button offers it (" + check.MissingText() + ")";
  if (*state != UISTATE::MENU)
    return set + " starts from the studio, but the screen state is " + ScreenStateName(*state);
  if (gm->Tutorial()) return set + " cannot start during the tutorial: the entry buttons come after it";
  if (ui->blocking()) return set + " cannot start while a screen change is under way; wait for it first";
  if (ui->LevelUpShowing()) return set + " cannot start while the level-up panel covers the studio";
  gm->PlayMiniGame(id);
  return {};
}

}  // namespace driver
