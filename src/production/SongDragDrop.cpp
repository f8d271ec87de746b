/*
 * One class plays both card and slot, and the timeline flag makes each handler return early for
 * the wrong role. A drag runs OnBeginDrag and OnDrag on the card, OnDrop on the slot, then
 * OnEndDrag on the card, which relies on Land having set drop first. The card's tempPlace and the
 * slot's isInsert describe the same placement and must change together.
 */
#include "production/SongDragDrop.h"

#include "common/Visibility.h"
#include "production/ProductionTimeline.h"
#include "production/ScreenCalls.h"

void SongDragDrop::Start() {
  if (started_) return;
  // Set before anything else, because EnableUI below calls Start whenever this is still false.
  started_ = true;
  if (!rect) rect.Reset(gameObject().GetComponent<engine::ui::RectTransform>());
  if (timeline) return;
  if (!canvasGroup) canvasGroup.Reset(gameObject().GetComponent<engine::ui::CanvasGroup>());
  if (rect) {
    // Home is wherever the card lies at its first Start, so nothing may move or resize it before
    // then.
    startSize = rect->sizeDelta;
    pos = rect->anchoredPosition;
  }
  if (gotoHire) gotoHire->onClick.AddListener([this] { MoveToHire(); });
  EnableUI();
}

void SongDragDrop::EnableUI() {
  if (timeline) return;
  if (!started_) Start();
  SetFaded(false);
  SetShown(dragText, true);
  drop = false;
  isCorrect = false;
  if (ProductionTimeline* t = owner.Get()) {
    // Resetting one card empties every cell, not just its own, but closes only its own layer.
    for (size_t cell = 0; cell < t->songDrop.size(); ++cell) {
      t->Paint(static_cast<int32_t>(cell), ProductionTimeline::kEmpty);
      if (SongDragDrop* slot = t->songDrop[cell].Get()) slot->isInsert = false;
    }
    t->SetReady(job, false);
  }
  // A card at home lies on no cell; a stale cell number would free another card's slot later.
  tempPlace = -1;
  GoHome();
  SetShown(icon, !cardLocked());
}

void SongDragDrop::MoveToHire() {
  ScreenCalls::Click();
  if (ProductionTimeline* t = owner.Get())
    if (t->goToHire) t->goToHire(job);
}

void SongDragDrop::OnBeginDrag(engine::ui::PointerEventData&) {
  if (timeline || cardLocked()) return;
  ScreenCalls::Click();
  ProductionTimeline* t = owner.Get();
  if (t) t->Notify(t->pickedUp);
  if (rect) rect->sizeDelta = startSize;
  if (wave && t) wave->color = t->waveColor[0];
  SetShown(dragText, true);
  // Lifting a placed card frees its cell at once. tempPlace keeps the old number until the card
  // lands again or OnEndDrag sends it home.
  if (tempPlace >= 0 && t) {
    t->Paint(tempPlace, ProductionTimeline::kEmpty);
    if (SongDragDrop* slot = Slot(tempPlace)) slot->isInsert = false;
  }
  SetFaded(true);
  SetShown(icon, false);
  drop = false;
  isCorrect = false;
  if (t) {
    t->SetReady(job, false);
    t->Notify(t->changed);
    t->Refade();
  }
}

void SongDragDrop::OnDrag(engine::ui::PointerEventData& e) {
  if (timeline || cardLocked() || !rect) return;
  rect->anchoredPosition = rect->anchoredPosition + e.canvasDelta;
}

void SongDragDrop::OnDrop(engine::ui::PointerEventData& e) {
  if (!timeline || !e.pointerDrag) return;
  SongDragDrop* card = e.pointerDrag->GetComponent<SongDragDrop>();
  if (!card || card->timeline || card->cardLocked()) return;
  Land(*card);
}

void SongDragDrop::Land(SongDragDrop& card) {
  ProductionTimeline* t = owner.Get();
  // On a taken slot drop stays false, so OnEndDrag finishes the return: it restores the icon and
  // clears tempPlace.
  if (isInsert) {
    card.GoHome();
    return;
  }
  isInsert = true;
  card.tempPlace = gridNumber;
  if (card.rect) {
    // Uses the first landing position, else the slot's own, else the origin.
    card.rect->anchoredPosition = rectPos.empty() ? (rect ? rect->anchoredPosition : engine::Vec2{}) : rectPos.front();
    card.rect->sizeDelta = kPlacedSize;
  }
  if (card.wave && t) card.wave->color = t->waveColor[1];
  if (card.job == job) {
    SetShown(dragText, false);
    if (t) t->Paint(gridNumber, ProductionTimeline::kCorrect);
    card.isCorrect = true;
    // Only a matching lane opens the layer. A card on the wrong lane still occupies the slot, with
    // its layer closed since OnBeginDrag.
    if (t) t->SetReady(card.job, true);
  } else {
    if (t) t->Paint(gridNumber, ProductionTimeline::kWrong);
    card.isCorrect = false;
  }
  card.drop = true;
  if (t) {
    t->Notify(t->changed);
    if (t->desk) t->desk->Play();
  }
}

void SongDragDrop::OnEndDrag(engine::ui::PointerEventData&) {
  if (timeline || cardLocked()) return;
  ScreenCalls::Click();
  SetFaded(false);
  ProductionTimeline* t = owner.Get();
  // No slot accepted the card during this drag.
  if (!drop) {
    SetShown(dragText, true);
    if (tempPlace >= 0) {
      if (t) t->Paint(tempPlace, ProductionTimeline::kEmpty);
      if (SongDragDrop* slot = Slot(tempPlace)) slot->isInsert = false;
    }
    SetShown(icon, true);
    GoHome();
    tempPlace = -1;
    if (t) t->Notify(t->wentHome);
  }
  if (t) t->Refade();
}

void SongDragDrop::GoHome() {
  if (rect) {
    rect->anchoredPosition = pos;
    rect->sizeDelta = startSize;
  }
  if (wave)
    if (ProductionTimeline* t = owner.Get()) wave->color = t->waveColor[0];
}

void SongDragDrop::SetFaded(bool dragged) {
  if (!canvasGroup) return;
  canvasGroup->alpha = dragged ? kDraggedAlpha : 1.0f;
  canvasGroup->blocksRaycasts = !dragged;
}

// Gives null for a cell outside songDrop, such as the -1 of a card at home.
SongDragDrop* SongDragDrop::Slot(int32_t cell) const {
  ProductionTimeline* t = owner.Get();
  if (!t || cell < 0 || cell >= static_cast<int32_t>(t->songDrop.size())) return nullptr;
  return t->songDrop[static_cast<size_t>(cell)].Get();
}
