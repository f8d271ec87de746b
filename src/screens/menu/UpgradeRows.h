#pragma once
// The ten upgrade rows of the main menu, one per room: level, price and income, the buy button
// (pressable while the money allows), the "Level N" pop-up after a purchase, the preview hint at
// levels 9 and 19, the tier background, and the lock over a room not yet open.
#include <array>
#include <cstdint>
#include <string>

#include "economy/BigInteger.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "roles/IStudioWorld.h"
#include "screens/menu/UiLook.h"

class GameManager;
class LookPreview;

class UpgradeRows {
 public:
  static constexpr int32_t kRooms = 10;
  static constexpr int32_t kMaxLevel = 30;

  // One row, index = room id.
  struct Upgrade {
    engine::Ref<engine::ui::Animator> purchase;  // the "Level N" pop-up
    engine::Ref<engine::ui::Button> upgrade;     // the row itself: look preview
    engine::Ref<engine::ui::Button> accept_;     // buy
    engine::Ref<engine::ui::Button> decline;     // end the preview
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Text> purchaseLevelText;
    engine::Ref<engine::ui::Text> upgradeCost;
    engine::Ref<engine::ui::Text> bonus;
    engine::Ref<engine::ui::RectTransform> panel;
    engine::Ref<engine::ui::Image> upgradeBackground;
    engine::Ref<engine::GameObject> locked;
    engine::Ref<engine::GameObject> previewHint;  // says the row can show the room's next look
  };

  std::array<Upgrade, kRooms> upgrade;
  std::array<UiLook, 4> upgradeBackground;  // by floor(level / 10)

  explicit UpgradeRows(const LookPreview& preview) : preview_(preview) {}

  static bool IsRoom(int32_t id) { return id >= 0 && id < kRooms; }
  // The studio room the camera flies to after a purchase, by row.
  static int32_t ZoomType(int32_t id);
  static std::string LevelText(int32_t level);
  static std::string PriceText(const BigInteger& price);
  static std::string IncomeText(const GameManager& gm, int32_t id);

  int32_t UpgradeType(int32_t id) const;
  int32_t UpgradeBackground(int32_t id) const;
  BigInteger CalculateUpgradeCost(int32_t id) const;

  // The row as the record has it when the menu is built.
  void InitRow(int32_t id);
  // A room opened or changed elsewhere (its sign, the tutorial).
  void Refresh(int32_t id);
  void RefreshVocal();
  // The buy button as the money allows, the hint, and MAX at the top.
  void ApplyLimit(int32_t id);
  void ApplyLimitAll();
  // Takes the price and raises the level; false when the money or the level no longer allow it.
  bool Buy(int32_t id, IStudioWorld& world, LookPreview& preview);
  void ShowBought(int32_t id);
  void ShowPreviewMark(int32_t id, bool shown);
  void HideLevelPopups();

 private:
  void RowPrice(int32_t id);
  void RowIncome(int32_t id);
  void RowBackground(int32_t id);
  void RowLevel(int32_t id);

  const LookPreview& preview_;
};
