/*
 * Drives the running game one look at a time. Act first waits for the managers and the loading,
 * then clears claimable screens, then plays on outside the menu, and only in the menu makes songs,
 * buys and starts mini-games. The references it finds belong to one launch, so Relaunched must be
 * called after every restart before Act runs again. The purchase and win counts carry on across
 * launches.
 */
#include "sim/SimBot.h"

#include <optional>

#include "economy/GameManager.h"
#include "economy/IncomeRules.h"
#include "engine/core/Scene.h"
#include "minigames/ButtonMiniGame.h"
#include "minigames/MiniGameManager.h"
#include "minigames/UIResult.h"
#include "screens/UILevelUp.h"
#include "screens/UIManager.h"
#include "screens/UIOfflineIncome.h"
#include "screens/menu/UIMenu.h"
#include "screens/menu/UnlockStudio.h"
#include "sim/Presses.h"

namespace sim {

namespace {

// What the bot could buy: an upgrade row (room id) or an unlock sign.
struct Purchase {
  BigInteger price;
  // Either row or sign is set, the other keeping its default; BuyCheapest tells the two kinds
  // apart by sign.
  int32_t row = -1;
  UnlockStudio* sign = nullptr;
};

// A price equal to the money still counts. On a tie the earlier candidate stays: with 100 in hand,
// rows at 60 and 40 and a sign at 40, the row at 40 wins, as rows are offered first.
void Consider(std::optional<Purchase>& best, Purchase candidate, const BigInteger& money) {
  if (candidate.price > money) return;
  if (!best || candidate.price < best->price) best = std::move(candidate);
}

}  // namespace

void SimBot::Relaunched() {
  gm_.Reset();
  ui_.Reset();
  miniGames_.Reset();
  signs_.clear();
  entries_.clear();
  songs_.Reset();
  found_ = false;
  // Back to none, so that a serial in the new launch counts as a new set even if it equals the
  // last one seen.
  playing_ = 0;
}

GameManager* SimBot::game() const { return gm_.Get(); }

bool SimBot::loaded() const {
  const GameManager* gm = gm_.Get();
  const UIManager* ui = ui_.Get();
  return gm && ui && gm->doneLoad && ui->doneLoad;
}

// Looked up in the scene rather than through Instance(), which would make a manager of its own
// while the service container's scene still runs.
bool SimBot::FindManagers(engine::Scene& scene) {
  if (!gm_) gm_.Reset(scene.FindObjectOfType<GameManager>());
  if (!ui_) ui_.Reset(scene.FindObjectOfType<UIManager>());
  if (!miniGames_) miniGames_.Reset(scene.FindObjectOfType<MiniGameManager>());
  return gm_ && ui_ && miniGames_;
}

// Appends to the lists, so it must run once per launch; found_ sees to that. Whether a sign or
// entry is showing is tested at each use, not here.
void SimBot::FindStudioParts(engine::Scene& scene) {
  for (UnlockStudio* sign : scene.FindObjectsOfType<UnlockStudio>(true)) signs_.emplace_back(sign);
  for (ButtonMiniGame* entry : scene.FindObjectsOfType<ButtonMiniGame>(true)) entries_.emplace_back(entry);
  songs_.Find(scene);
  found_ = true;
}

bool SimBot::Act(engine::Scene& scene, double now) {
  if (!FindManagers(scene)) return true;
  GameManager* gm = gm_.Get();
  UIManager* ui = ui_.Get();
  if (!loaded() || ui->blocking() || Shown(ui->transition)) return true;
  if (!found_) FindStudioParts(scene);
  if (ClaimScreens(*ui)) return true;
  if (ui->currState != UISTATE::MENU) {
    if (!songs_.Step(ui->currState)) PlayMiniGame(*ui, now);
    return true;
  }
  // A song pays for good, so its musicians come before the next upgrade.
  if (UIMenu* menu = ui->uiMenu.Get(); strategy_.makesSongs && menu && songs_.Start(*gm, *menu)) return true;
  // Each purchase changes the prices and the money; buy until nothing more is affordable.
  for (int n = 0; n < IncomeRules::kRoomCount * IncomeRules::kMaxUpgradeLevel && BuyCheapest(*gm, *ui); ++n) {
  }
  // Purchases alone do not make the frame busy: false is returned after buying unless a mini-game
  // was started.
  return strategy_.playsMiniGames && StartMiniGame();
}

// True even when the button could not be pressed yet, so Act does nothing else while either screen
// is up and tries again next frame.
bool SimBot::ClaimScreens(UIManager& ui) {
  if (Shown(ui.offlineIncome)) {
    if (UIOfflineIncome* offline = ui.uiOfflineIncome.Get()) PressIfPressable(offline->close_.Get());
    return true;
  }
  if (Shown(ui.levelUp)) {
    if (UILevelUp* levelUp = ui.uiLevelUp.Get()) PressIfPressable(levelUp->claim.Get());
    return true;
  }
  return false;
}

void SimBot::PlayMiniGame(UIManager& ui, double now) {
  MiniGameManager* mm = miniGames_.Get();
  if (ui.currState == UISTATE::INGAME && mm->IsPlaying(mm->playSerial()) && !mm->winning()) {
    // A serial not seen before restarts the clock. With playSeconds at 5, a set first seen at 100
    // is won on the first look at 105 or later.
    if (playing_ != mm->playSerial()) {
      playing_ = mm->playSerial();
      playStart_ = now;
    }
    if (now - playStart_ < strategy_.playSeconds) return;
    mm->Win(true);
    ++miniGamesWon_;
  }
  // The state is read again after the win, so a result screen already up is continued in this same
  // call.
  if (ui.currState == UISTATE::RESULT)
    if (auto* result = dynamic_cast<UIResult*>(ui.uiResult.Get())) PressIfPressable(result->cont.Get());
}

bool SimBot::StartMiniGame() {
  for (const auto& ref : entries_)
    if (ButtonMiniGame* entry = ref.Get(); entry && entry->shown() && PressIfPressable(entry->button.Get())) return true;
  return false;
}

bool SimBot::BuyCheapest(GameManager& gm, UIManager& ui) {
  UIMenu* menu = ui.uiMenu.Get();
  if (!menu) return false;
  const BigInteger money = gm.Money();
  std::optional<Purchase> best;
  if (strategy_.buysUpgrades)
    for (int32_t id = 0; id < IncomeRules::kRoomCount; ++id) {
      const int32_t level = gm.UpgradeLevel(id);
      // Level 0 is left out because a closed room is opened by its sign, and the row's own button
      // must also be pressable, not just the price covered.
      if (level > 0 && level < IncomeRules::kMaxUpgradeLevel && Pressable(menu->rows.upgrade[id].accept_.Get()))
        Consider(best, {menu->rows.CalculateUpgradeCost(id), id, nullptr}, money);
    }
  if (strategy_.buysRooms)
    for (const auto& ref : signs_)
      if (UnlockStudio* sign = ref.Get(); sign && sign->gameObject().activeInHierarchy())
        Consider(best, {BigInteger(sign->price), -1, sign}, money);
  if (!best) return false;
  if (best->sign) {
    best->sign->add->Press();  // opens its price panel, which enables the unlock button
    // False also ends the buying loop in Act for this frame, and the attempt is not counted as a
    // purchase.
    if (!PressIfPressable(best->sign->unlock.Get())) return false;
  } else {
    menu->rows.upgrade[best->row].accept_->Press();
  }
  ++purchases_;
  return true;
}

}  // namespace sim
