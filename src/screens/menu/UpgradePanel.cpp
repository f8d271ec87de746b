/*
 * Slides the upgrade panel between its two heights and swaps the expand image's look to match,
 * while expanded_ records the state it is heading for.
 */
#include "screens/menu/UpgradePanel.h"

#include "engine/core/Tween.h"
#include "engine/ui/UiTweens.h"

void UpgradePanel::Move(bool expanded, float y) {
  if (!panelUpgrade) return;
  // A second tap during a slide would otherwise leave two tweens pulling towards different
  // heights.
  engine::Tweens::Kill(panelUpgrade.Get());
  engine::ui::UiTweens::AnchorPosY(*panelUpgrade, y, kMoveSeconds);
  if (expandImg) expandSpr[expanded ? 1 : 0].ApplyTo(*expandImg);
}

bool UpgradePanel::Toggle() {
  if (expanded_)
    Move(false, kCollapsedY);
  else
    Move(true, kExpandedY);
  expanded_ = !expanded_;
  return expanded_;
}

void UpgradePanel::Collapse() {
  if (!expanded_) return;
  Move(false, kCollapsedY);
  expanded_ = false;
}

void UpgradePanel::ResetShown() {
  if (panelUpgrade) engine::Tweens::Kill(panelUpgrade.Get());
  if (expandImg) expandSpr[0].ApplyTo(*expandImg);
  expanded_ = false;
}

void UpgradePanel::ScrollTop() {
  if (scrollBar) scrollBar->SetValue(1);
}
