/*
 * Paints the rows from the levels and money that GameManager holds, and carries out a purchase.
 * Levels are read afresh through UpgradeType at each use, so no copy kept here can go stale. The
 * small Row functions each rewrite one widget; InitRow, Refresh, RefreshVocal and ShowBought
 * combine them. ApplyLimit belongs after the price and level texts, because at the top level it
 * replaces both with MAX. Buy moves the money and the level but leaves showing the new level to a
 * later call such as ShowBought.
 */
#include "screens/menu/UpgradeRows.h"

#include <algorithm>

#include "common/Visibility.h"
#include "economy/BigIntegerFormatter.h"
#include "economy/GameManager.h"
#include "economy/IncomeRules.h"
#include "economy/UpgradeCost.h"
#include "economy/Upgrader.h"
#include "engine/core/GameObject.h"
#include "screens/menu/LookPreview.h"

// --- texts and tables ----------------------------------------------------------------------

std::string UpgradeRows::LevelText(int32_t lvl) { return lvl >= kMaxLevel ? "MAX" : "Lvl " + std::to_string(lvl); }

std::string UpgradeRows::PriceText(const BigInteger& price) {
  return "<sprite index=7> " + BigIntegerFormatter::Format(price);
}

// The multiplier follows gm.Level(), not the room's own level, so the text goes stale when that
// changes until RowIncome runs again.
std::string UpgradeRows::IncomeText(const GameManager& gm, int32_t id) {
  const float term = IncomeRules::RoomTerm(gm.CalculateIncome(id), IncomeRules::LevelMultiplier(gm.Level()));
  return BigIntegerFormatter::PerSecond(BigInteger::FromFloat(term));
}

// Rows and camera rooms are numbered differently: row 2 gives 4, row 5 gives 8. An id that is no
// room gives 0, the same as row 1.
int32_t UpgradeRows::ZoomType(int32_t id) {
  static constexpr int32_t kZoom[kRooms] = {1, 0, 4, 3, 2, 8, 5, 7, 6, 9};
  return IsRoom(id) ? kZoom[id] : 0;
}

// The room's level, whatever the name says. A missing GameManager or an id outside 0 to 9 reads as
// 0, which InitRow takes for locked.
int32_t UpgradeRows::UpgradeType(int32_t id) const {
  GameManager* gm = GameManager::Instance();
  return gm && IsRoom(id) ? gm->UpgradeLevel(id) : 0;
}

// Integer division makes the tiers: level 9 gives 0, 10 gives 1, 29 gives 2 and 30 gives 3.
// RowBackground uses the result as an index without a check of its own.
int32_t UpgradeRows::UpgradeBackground(int32_t id) const {
  if (!IsRoom(id)) return 0;
  // Levels run to 30; the cap keeps a record edited past it on the last background.
  return std::clamp(UpgradeType(id) / 10, 0, static_cast<int32_t>(upgradeBackground.size()) - 1);
}

BigInteger UpgradeRows::CalculateUpgradeCost(int32_t id) const {
  return UpgradeCost::CalculateUpgradeCost(id, UpgradeType(id));
}

// --- a row's parts -------------------------------------------------------------------------

void UpgradeRows::RowPrice(int32_t id) {
  if (upgrade[id].upgradeCost) upgrade[id].upgradeCost->SetText(PriceText(CalculateUpgradeCost(id)));
}

void UpgradeRows::RowIncome(int32_t id) {
  GameManager* gm = GameManager::Instance();
  if (gm && upgrade[id].bonus) upgrade[id].bonus->SetText(IncomeText(*gm, id));
}

void UpgradeRows::RowBackground(int32_t id) {
  if (upgrade[id].upgradeBackground) upgradeBackground[UpgradeBackground(id)].ApplyTo(*upgrade[id].upgradeBackground);
}

void UpgradeRows::RowLevel(int32_t id) {
  if (upgrade[id].levelText) upgrade[id].levelText->SetText(LevelText(UpgradeType(id)));
}

// Indexes the row unchecked, so id must be a room. Money equal to the price is enough to enable
// the button; without a GameManager it stays disabled.
void UpgradeRows::ApplyLimit(int32_t id) {
  Upgrade& row = upgrade[id];
  const int32_t lvl = UpgradeType(id);
  SetShown(row.previewHint, LookPreview::Offered(lvl) && !preview_.Showing(id));
  if (lvl >= kMaxLevel) {
    if (row.levelText) row.levelText->SetText("MAX");
    if (row.upgradeCost) row.upgradeCost->SetText("MAX");
    if (row.accept_) row.accept_->interactable = false;
    return;
  }
  GameManager* gm = GameManager::Instance();
  if (row.accept_) row.accept_->interactable = gm && gm->Money() >= CalculateUpgradeCost(id);
}

void UpgradeRows::ApplyLimitAll() {
  for (int32_t id = 0; id < kRooms; ++id) ApplyLimit(id);
}

// --- refreshes -----------------------------------------------------------------------------

void UpgradeRows::InitRow(int32_t id) {
  Upgrade& row = upgrade[id];
  if (row.levelText) row.levelText->SetText("Lvl " + std::to_string(UpgradeType(id)));
  // A locked row stops here, with its price, background and income left unpainted; Refresh fills
  // them in when the room opens.
  if (UpgradeType(id) <= 0) {
    SetShown(row.locked, true);
    return;
  }
  SetShown(row.locked, false);
  RowPrice(id);
  ApplyLimit(id);
  RowBackground(id);
  RowIncome(id);
}

void UpgradeRows::Refresh(int32_t id) {
  if (!IsRoom(id)) return;
  Upgrade& row = upgrade[id];
  SetShown(row.locked, false);
  RowPrice(id);
  GameManager* gm = GameManager::Instance();
  if (row.accept_) row.accept_->interactable = gm && gm->Money() >= CalculateUpgradeCost(id);
  RowBackground(id);
  RowIncome(id);
  // The level too: a room opened by its sign must read "Lvl 1" at once.
  RowLevel(id);
}

void UpgradeRows::RefreshVocal() {
  Upgrade& row = upgrade[0];
  if (row.purchaseLevelText) row.purchaseLevelText->SetText("Level " + std::to_string(UpgradeType(0)));
  RowBackground(0);
  RowPrice(0);
  RowLevel(0);
  RowIncome(0);
  ApplyLimit(0);
}

// --- buying --------------------------------------------------------------------------------

bool UpgradeRows::Buy(int32_t id, IStudioWorld& world, LookPreview& preview) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return false;
  // The price depends on the present level, so it is taken before the level goes up.
  const BigInteger price = CalculateUpgradeCost(id);
  // The buy buttons are refreshed only now and then; money may have gone elsewhere since.
  if (UpgradeType(id) >= kMaxLevel || gm->Money() < price) {
    ApplyLimit(id);
    return false;
  }
  gm->SetMoney(gm->Money() - price);
  // Remembered before Keep, which may change what Showing answers.
  const bool previewed = preview.Showing(id);
  if (!previewed) world.ShowLook(id + 1, false);
  if (previewed) {
    preview.Keep();
    ShowPreviewMark(id, false);
  }
  world.FocusRoom(ZoomType(id));
  // Without an Upgrader the level is written straight to GameManager, one step up.
  if (Upgrader* upgrader = gm->upgrader.Get())
    upgrader->Upgrade(id);
  else
    gm->SetUpgradeLevel(id, UpgradeType(id) + 1);
  return true;
}

void UpgradeRows::ShowBought(int32_t id) {
  Upgrade& row = upgrade[id];
  if (row.purchaseLevelText) row.purchaseLevelText->SetText("Level " + std::to_string(UpgradeType(id)));
  RowBackground(id);
  RowPrice(id);
  if (row.levelText) row.levelText->SetText("Lvl " + std::to_string(UpgradeType(id)));
  RowIncome(id);
  // Switched off first so that a pop-up still up from the last purchase is activated anew;
  // SetActive(true) alone would be no change for it.
  if (row.purchase) {
    row.purchase->gameObject().SetActive(false);
    row.purchase->gameObject().SetActive(true);
  }
}

// The cancel button and the hint exclude each other: while the preview runs the hint is hidden,
// and afterwards it returns only if the level offers a look.
void UpgradeRows::ShowPreviewMark(int32_t id, bool shown) {
  SetShown(upgrade[id].decline, shown);
  SetShown(upgrade[id].previewHint, !shown && LookPreview::Offered(UpgradeType(id)));
}

void UpgradeRows::HideLevelPopups() {
  for (Upgrade& row : upgrade) SetShown(row.purchase, false);
}
