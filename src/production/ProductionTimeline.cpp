/*
 * Operates on one screen's cards, cells and desk, skipping references that are not set.
 */
#include "production/ProductionTimeline.h"

void ProductionTimeline::ResetCards() {
  for (auto& card : songDrag)
    if (card) card->EnableUI();
}

// An empty card list counts as incomplete, and so does one missing card.
bool ProductionTimeline::Complete() const {
  if (songDrag.empty()) return false;
  for (const auto& card : songDrag)
    if (!card || !card->drop || !card->isCorrect) return false;
  return true;
}

// Cells out of range are ignored, but look is not checked and must be 0 to 2.
void ProductionTimeline::Paint(int32_t cell, int look) {
  if (cell < 0 || cell >= static_cast<int32_t>(dimmer.size())) return;
  if (engine::ui::Image* image = dimmer[static_cast<size_t>(cell)].Get()) image->color = dimmerColor[static_cast<size_t>(look)];
}

void ProductionTimeline::SetReady(Job job, bool ready) {
  if (desk) desk->SetReady(job, ready);
}

void ProductionTimeline::Refade() {
  if (desk && desk->Playing()) desk->Play();
}
