#pragma once
// The panel that holds the upgrade rows: collapsed it leaves the upper window to the studio,
// raised it reaches the top bar; its arrow points the way it will go. It also scrolls the rows
// back to the top.
#include <array>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "screens/menu/UiLook.h"

class UpgradePanel {
 public:
  static constexpr float kCollapsedY = -162;
  static constexpr float kExpandedY = 226;
  static constexpr float kMoveSeconds = 0.5f;

  engine::Ref<engine::ui::RectTransform> panelUpgrade;
  engine::Ref<engine::ui::Button> expand;
  engine::Ref<engine::ui::Image> expandImg;
  std::array<UiLook, 2> expandSpr;  // collapsed, expanded
  engine::Ref<engine::ui::Scrollbar> scrollBar;

  bool Expanded() const { return expanded_; }
  // Raises a collapsed panel, lowers a raised one; returns whether it is now raised.
  bool Toggle();
  void Collapse();
  // Shown again: no move left running, the arrow pointing up, counted as collapsed.
  void ResetShown();
  void ScrollTop();

 private:
  void Move(bool expanded, float y);

  bool expanded_ = false;
};
