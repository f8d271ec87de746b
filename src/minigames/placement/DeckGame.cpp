/*
 * Runs a matching game in which records report presses, drags, releases and trigger contacts, and
 * the game decides where they end up. PickUp marks a record held, which Drag and Drop require.
 * Contact keeps record.placed on the deck a release would use, and Drop turns that into a landing
 * or a return to the start. Occupancy lives in deck->disc: Drop fills it and Contact empties it
 * when the record leaves the volume. Init has to come first, since it binds the records to the
 * game.
 */
#include "minigames/placement/DeckGame.h"

#include <algorithm>

#include "audio/SFX.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "minigames/Cat.h"
#include "minigames/placement/DeckMarker.h"
#include "minigames/placement/DeckPlace.h"
#include "minigames/placement/DeckRecord.h"
#include "minigames/placement/SlotPlace.h"

namespace {
constexpr engine::Vec3 kDragShift{0, 0, -2};
constexpr float kOnDeck = 0.02f;  // a record lies this far over its deck's spot
}  // namespace

void DeckGame::Init(const MiniGameParam& param) { Init(param.Ints()); }

void DeckGame::Init(const std::vector<int32_t>& wanted) {
  SetGameplay(false);
  // The size test comes first because && stops there, so the two elements are read only when both
  // exist.
  const bool usable = wanted.size() == 2 && wanted[0] != wanted[1] &&
                      std::all_of(wanted.begin(), wanted.end(), [](int32_t w) { return w >= 1 && w <= kRecords; });
  if (!usable) engine::Log::Error(Cat("Mini-games: ", id, " wants two different records of 1..", kRecords));
  // A wish it cannot meet leaves the decks wanting nothing: the set cannot be won, nothing breaks.
  target1Correct = usable ? wanted[0] : 0;
  target2Correct = usable ? wanted[1] : 0;
  disc1True = disc2True = false;
  progress_ = 0;
  for (int32_t d = 1; d <= static_cast<int32_t>(discPlace.size()); ++d) {
    DeckPlace* deck = Deck(d);
    if (!deck) continue;
    deck->targetKey = d == 1 ? target1Correct : target2Correct;
    deck->disc.Reset(nullptr);
    deck->isPlaced = false;
    ShowWanted(d, true);
  }
  for (auto& ref : disc) {
    DeckRecord* record = ref.Get();
    if (!record) continue;
    // The record's event handlers do nothing until this pointer is set.
    record->game.Reset(this);
    record->placed = 0;
    record->lockHeight = 1;
    record->startPos = record->transform().localPosition();
    record->canMove = true;
    record->SetHeld(false);
    record->Paint(record->normalKey);
  }
  Begin();
}

void DeckGame::PickUp(DeckRecord& record) {
  if (!Playing() || !record.canMove) return;
  // A refused press leaves the record unheld, so the drag and release that follow it are ignored
  // too.
  record.drag.PickUp(engine(), record.transform());
  PlaySound(SFX::ACCEPT);
  record.SetHeld(true);
}

void DeckGame::Drag(DeckRecord& record) {
  if (!record.held()) return;
  // The pointer's place is turned into the station's frame before the height is fixed. With
  // lockHeight 1, a local point (0.5, 3, 4) puts the record at (0.5, 1, 2).
  engine::Vec3 at = transform().InverseTransformPoint(record.drag.Follow(engine()));
  at.y = record.lockHeight;
  record.Place(at + kDragShift);
}

void DeckGame::Contact(DeckRecord& record, engine::Collider& other, bool entering) {
  DeckPlace* deck = other.gameObject().GetComponent<DeckPlace>();
  if (!deck || !other.CompareTag(SlotPlace::kTag)) return;
  std::vector<int32_t>& under = record.decksUnder;
  // The volume is listed even when the deck is taken or the record is not held, so the exit branch
  // knows what the record is still inside.
  if (entering) {
    under.push_back(deck->placedKey);
    if (deck->disc || !record.held()) return;  // a deck holding a record takes no other
    record.placed = deck->placedKey;
    record.Paint(deck->targetKey == record.key ? record.placedKey : record.wrongKey);
    return;
  }
  if (auto it = std::find(under.begin(), under.end(), deck->placedKey); it != under.end()) under.erase(it);
  // A deck is freed on leaving its volume, not on pick-up, so a record lifted and released inside
  // it still counts as lying there.
  if (deck->disc.Get() == &record) {
    deck->disc.Reset(nullptr);
    deck->isPlaced = false;
    ShowWanted(deck->placedKey, true);
  }
  // Leaving a deck other than the noted one changes nothing: after entering 1 and then 2, placed
  // is 2 and leaving 1 keeps it.
  if (record.placed != deck->placedKey) return;
  // Off the deck it was over: over the other one if it is still there and free, else nowhere.
  record.placed = 0;
  // There is no break, so the free deck entered last wins.
  for (int32_t d : under)
    if (const DeckPlace* other = Deck(d); other && !other->disc) record.placed = d;
  const DeckPlace* now = Deck(record.placed);
  record.Paint(!now ? record.normalKey : now->targetKey == record.key ? record.placedKey : record.wrongKey);
}

void DeckGame::Drop(DeckRecord& record) {
  if (!record.held()) return;
  record.SetHeld(false);
  record.Paint(record.normalKey);
  DeckPlace* deck = Deck(record.placed);
  // The record's own deck counts as free, which lets it be put back without ever having left the
  // volume.
  const bool free = deck && (!deck->disc || deck->disc.Get() == &record);
  // A deck without a usable spot is treated like no deck, and the record returns to its start.
  if (!free || record.placed < 1 || record.placed > static_cast<int32_t>(discCorrectPosition.size()) ||
      !discCorrectPosition[static_cast<size_t>(record.placed - 1)]) {
    record.placed = 0;
    record.Place(record.startPos);
  } else {
    const engine::Transform& spot = *discCorrectPosition[static_cast<size_t>(record.placed - 1)];
    record.Place(spot.localPosition() + engine::Vec3{0, kOnDeck, 0});
    deck->isPlaced = true;
    deck->disc.Reset(&record);
    ShowWanted(deck->placedKey, false);
  }
  UpdateDisc();
  SpawnCorrect(transform(), record.transform().localPosition() + engine::Vec3{0, 1, 0}, 1);
}

void DeckGame::UpdateDisc() {
  if (!Playing()) return;
  auto holds = [this](int32_t d, int32_t wanted) {
    const DeckPlace* deck = Deck(d);
    return deck && deck->disc && deck->disc->key == wanted;
  };
  // The flag makes each deck pay its 0.5 once, however often the right record is lifted and laid
  // down again.
  if (!disc1True && holds(1, target1Correct)) {
    disc1True = true;
    progress_ += 0.5f;
  }
  if (!disc2True && holds(2, target2Correct)) {
    disc2True = true;
    progress_ += 0.5f;
  }
  ReportProgress(progress_);
  if (disc1True && disc2True) Finish();
}

// Hiding turns off every marker of the deck, while showing leaves on just those whose record
// matches the wish.
void DeckGame::ShowWanted(int32_t deck, bool shown) {
  const std::vector<engine::Ref<DeckMarker>>& markers = deck == 1 ? target1 : target2;
  const int32_t wanted = deck == 1 ? target1Correct : target2Correct;
  for (const auto& marker : markers)
    if (marker) marker->gameObject().SetActive(shown && marker->record == wanted);
}

DeckPlace* DeckGame::Deck(int32_t number) const {
  return number >= 1 && number <= static_cast<int32_t>(discPlace.size()) ? discPlace[static_cast<size_t>(number - 1)].Get()
                                                                         : nullptr;
}

DeckRecord* DeckGame::Record(int32_t number) const {
  return number >= 1 && number <= static_cast<int32_t>(disc.size()) ? disc[static_cast<size_t>(number - 1)].Get() : nullptr;
}
