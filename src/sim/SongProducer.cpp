#include "sim/SongProducer.h"

#include "economy/GameManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventHandlers.h"
#include "production/UIHiring.h"
#include "production/UISongMaker.h"
#include "screens/menu/UIMenu.h"
#include "sim/Presses.h"

namespace sim {

namespace {

// What the musicians still to hire cost together.
int64_t PriceLeft(const SongSheet& song) {
  int64_t left = 0;
  for (Job job : kAllJobs)
    if (!song.hired[static_cast<size_t>(Index(job))]) left += song.prices[static_cast<size_t>(Index(job))];
  return left;
}

// A free slot of the card's own lane; null when there is none.
SongDragDrop* LaneSlot(const ProductionTimeline& timeline, Job job) {
  for (const auto& ref : timeline.songDrop)
    if (SongDragDrop* slot = ref.Get(); slot && slot->job == job && !slot->isInsert) return slot;
  return nullptr;
}

// The drag a pointer makes from the card to the slot, in the order the event system sends it.
void DragOnto(SongDragDrop& card, SongDragDrop& slot) {
  engine::ui::PointerEventData e;
  e.pointerDrag.Reset(&card.gameObject());
  e.dragging = true;
  card.OnBeginDrag(e);
  slot.OnDrop(e);
  card.OnEndDrag(e);
}

}  // namespace

void SongProducer::Find(engine::Scene& scene) {
  hiring_.Reset(scene.FindObjectOfType<UIHiring>(true));
  maker_.Reset(scene.FindObjectOfType<UISongMaker>(true));
}

void SongProducer::Reset() {
  hiring_.Reset();
  maker_.Reset();
}

std::optional<int32_t> SongProducer::NextSong() const {
  const UIHiring* hiring = hiring_.Get();
  const SongDesk* desk = hiring ? hiring->desk : nullptr;
  if (!desk) return std::nullopt;
  for (int32_t position = 0; position < desk->Count(); ++position)
    if (!desk->Published(position)) {
      if (!desk->OnDevice(position + 1)) return std::nullopt;
      return position;
    }
  return std::nullopt;
}

bool SongProducer::Start(const GameManager& gm, UIMenu& menu) {
  const std::optional<int32_t> next = NextSong();
  if (!next) return false;
  const SongSheet song = hiring_->desk->Sheet(*next);
  if (gm.Money() < BigInteger(PriceLeft(song))) return false;
  return PressIfPressable(menu.hire.Get());
}

bool SongProducer::Step(UISTATE state) {
  if (state == UISTATE::HIRING && hiring_) {
    const std::optional<int32_t> next = NextSong();
    if (next) Hire(*hiring_, *next);
    else PressIfPressable(hiring_->close[0].Get());
    return true;
  }
  if (state == UISTATE::SONGLAB && maker_) {
    Produce(*maker_);
    return true;
  }
  return false;
}

// One press a frame at most where a page slides, as the paging arrows wait for their slide.
void SongProducer::Hire(UIHiring& hiring, int32_t position) {
  if (hiring.tempId != position) {
    PressIfPressable(position > hiring.tempId ? hiring.next.Get() : hiring.prev.Get());
    return;
  }
  bool all = true;
  for (Job job : kAllJobs) {
    SongButton* button = hiring.buttons[static_cast<size_t>(Index(job))][static_cast<size_t>(position)].Get();
    if (!button || button->hired()) continue;
    if (!PressIfPressable(button->buy.Get())) all = false;
  }
  SongBanner* banner = hiring.songBanner[static_cast<size_t>(position)].Get();
  // A musician who cannot be hired after all: back to the studio rather than wait here.
  if (!all || !banner || !PressIfPressable(banner->moveToSongLab.Get())) PressIfPressable(hiring.close[0].Get());
}

void SongProducer::Produce(UISongMaker& maker) {
  if (Shown(maker.popUp)) {
    PressIfPressable(maker.cont.Get());
    return;
  }
  if (ProductionTimeline* timeline = maker.timeline.Get())
    for (const auto& ref : timeline->songDrag)
      if (SongDragDrop* card = ref.Get(); card && !card->isCorrect && !card->cardLocked())
        if (SongDragDrop* slot = LaneSlot(*timeline, card->job)) DragOnto(*card, *slot);
  if (!PressIfPressable(maker.publish.Get())) PressIfPressable(maker.close[0].Get());
}

}  // namespace sim
