/*
 * Runs a round in which displaced pieces are dragged back to the slots with their own numbers.
 * Init sets up slots and pieces from member, which must be set before it, and starts play; from
 * then on the pieces call PickUp, Drag, Contact and Drop. Contact keeps the piece's own isCorrect
 * up to date, and Drop acts on it and passes the result to UpdateKey. That stores it in the game's
 * isCorrect list, from which the member's rule works out progress and music layers. Piece numbers
 * start at 1 and the vectors at 0, so an index is the number minus one.
 */
#include "minigames/placement/SlotGame.h"

#include <algorithm>

#include "audio/SFX.h"
#include "economy/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "minigames/Cat.h"
#include "minigames/MiniGameManager.h"
#include "minigames/placement/SlotPiece.h"
#include "minigames/placement/SlotPlace.h"
#include "roles/IMusic.h"

namespace {

// The song's layers that go with the first piece still out: 1-2 → 1, 3-4 → 2, 5-6 → 3.
int32_t LayersFor(int32_t index) { return index >= 1 && index <= 6 ? (index + 1) / 2 : 0; }

}  // namespace

void SlotGame::Init(const MiniGameParam& param) { Init(param.Ints()); }

void SlotGame::Init(const std::vector<int32_t>& wrong) {
  SetGameplay(false);
  wrongKey.clear();
  for (int32_t w : wrong) {
    // Numbers out of range or already taken are dropped, so the index w - 1 below stays inside
    // isCorrect. With seven pieces, {2, 2, 9} leaves only {2}.
    if (!Holds(w) || std::find(wrongKey.begin(), wrongKey.end(), w) != wrongKey.end()) {
      engine::Log::Error(Cat("Mini-games: ", id, " has no piece ", w, " to displace, or displaces it twice"));
      continue;
    }
    wrongKey.push_back(w);
  }
  // A new copy for each round, because TakeSpot removes the spots it hands out and wrongPlace has
  // to stay whole.
  wrongPlaceCanUse = wrongPlace;
  // The ratio divides by this, so it is the number of pieces actually displaced.
  totalWrong = static_cast<int32_t>(wrongKey.size());
  isCorrect.assign(key.size(), true);
  for (int32_t i = 1; i <= static_cast<int32_t>(key.size()); ++i) ShowSlot(i, false);
  for (int32_t w : wrongKey) {
    isCorrect[static_cast<size_t>(w - 1)] = false;
    ShowSlot(w, true);
  }
  // Comes after the loop over wrongKey, since SetUp is told from isCorrect which pieces are out.
  for (size_t i = 0; i < key.size(); ++i)
    if (SlotPiece* piece = key[i].Get()) SetUp(*piece, !isCorrect[i]);
  progress_ = 0;
  StartLoop();
  Begin();
}

// Records both poses a drop can end in: correctPos and correctRot for a hit, startPos and startRot
// for a miss.
void SlotGame::SetUp(SlotPiece& piece, bool displaced) {
  const SlotPlace* slot = Slot(piece.key);
  const engine::Vec3 slotAt = slot ? slot->transform().localPosition() : engine::Vec3{};
  const engine::Vec3 slotRot = slot ? slot->transform().localEulerAngles() : engine::Vec3{};
  piece.correctPos = slotAt - engine::Vec3{0, member->restBelowSlot, 0};
  piece.correctRot = slotRot;
  engine::Vec3 at = piece.correctPos, rot = slotRot;
  if (displaced) {
    if (engine::Transform* spot = TakeSpot(piece.key)) {
      at = spot->localPosition();
      if (member->takeSpotRotation) rot = spot->localEulerAngles();
    }
  }
  piece.Place(at, rot);
  // Drag holds the piece at this local height. With ownHeight it is that of the starting point;
  // otherwise a slot at y 1 and a heightOverSlot of 0.5 give 1.5.
  piece.lockHeight = member->ownHeight ? at.y : slotAt.y + member->heightOverSlot;
  piece.startPos = at;
  piece.startRot = rot;
  piece.Paint(piece.normalKey);
  piece.ShowHeld(false);
  piece.game.Reset(this);
  // A piece in place counts as snapped in: it cannot be pulled out.
  piece.isCorrect = !displaced;
  piece.canMove = displaced;
  if (engine::Collider* c = piece.collider.Get()) {
    if (member->triggerPiece) c->SetIsTrigger(true);
    if (member->colliderOffInPlace) c->SetEnabled(displaced);
  }
}

// By piece, number n gets the nth spot each time. Otherwise a random spot is drawn and taken off
// the list, so one entry is not handed out twice in a round.
engine::Transform* SlotGame::TakeSpot(int32_t piece) {
  if (member->spotRule == SpotRule::ByPiece)
    return piece <= static_cast<int32_t>(wrongPlace.size()) ? wrongPlace[static_cast<size_t>(piece - 1)].Get() : nullptr;
  if (wrongPlaceCanUse.empty()) return nullptr;  // the start-up check keeps such a member out of play
  // The bound is one past the last index, so this relies on Range leaving its upper bound out.
  const int pick = engine().random().Range(0, static_cast<int>(wrongPlaceCanUse.size()));
  engine::Transform* spot = wrongPlaceCanUse[static_cast<size_t>(pick)].Get();
  wrongPlaceCanUse.erase(wrongPlaceCanUse.begin() + pick);
  return spot;
}

void SlotGame::PickUp(SlotPiece& piece) {
  // A refused piece never becomes held, and Drag and Drop leave at once for a piece that is not
  // held, so this one check covers the whole gesture.
  if (!Playing() || piece.isCorrect || !piece.canMove) return;
  // A drum turned solid by its last drop must meet the slots again.
  if (member->triggerPiece)
    if (engine::Collider* c = piece.collider.Get()) c->SetIsTrigger(true);
  piece.drag.PickUp(engine(), piece.transform(), member->depthShift);
  Sound(member->pickSound, piece);
  piece.ShowHeld(true);
  // Only the held piece's own slot stays visible; Drop brings back the slots of the pieces still
  // out.
  if (member->onlyHeldSlot)
    for (int32_t i = 1; i <= static_cast<int32_t>(key.size()); ++i) ShowSlot(i, i == piece.key);
}

void SlotGame::Drag(SlotPiece& piece) {
  if (!piece.held()) return;
  // Follow returns a world point but Place takes a local one, so it is converted first. The height
  // is then fixed in local space and dragShift added last, so a y in dragShift still moves the
  // piece off lockHeight.
  engine::Vec3 at = transform().InverseTransformPoint(piece.drag.Follow(engine(), member->depthShift));
  at.y = piece.lockHeight;
  at = at + member->dragShift;
  const SlotPlace* slot = Slot(piece.key);
  const engine::Vec3 rot = member->followSlotRotation && slot ? slot->transform().localEulerAngles()
                                                              : piece.transform().localEulerAngles();
  piece.Place(at, rot);
  // Over a slot the piece shows which it is; the drag look is for open ground.
  if (!piece.isCorrect && piece.slotsUnder.empty()) piece.Paint(piece.dragKey);
}

void SlotGame::Contact(SlotPiece& piece, engine::Collider& other, bool entering) {
  const SlotPlace* slot = other.gameObject().GetComponent<SlotPlace>();
  if (!slot || !other.CompareTag(SlotPlace::kTag)) return;
  std::vector<int32_t>& under = piece.slotsUnder;
  if (entering) under.push_back(slot->key);
  else if (auto it = std::find(under.begin(), under.end(), slot->key); it != under.end()) under.erase(it);
  // The list above is updated even for a locked piece, but its mark and colour stay. With
  // soundOnContact the first touch of its own slot settles it: later contacts no longer change
  // isCorrect, so a drop elsewhere snaps in too.
  if (!piece.canMove || (member->soundOnContact && piece.isCorrect)) return;
  // Neighbouring volumes may overlap at their edges: over its own slot is over its own slot,
  // whichever volume it touched last.
  const bool wasCorrect = piece.isCorrect;
  piece.isCorrect = std::find(under.begin(), under.end(), piece.key) != under.end();
  // Piece 3 over slots {4, 3} gets placedKey; when it leaves 3, the remaining {4} gives wrongKey,
  // and an empty list gives normalKey.
  piece.Paint(piece.isCorrect ? piece.placedKey : under.empty() ? piece.normalKey : piece.wrongKey);
  if (piece.isCorrect && !wasCorrect && member->soundOnContact) Sound(PlacementSound::PieceSound, piece);
}

void SlotGame::Drop(SlotPiece& piece) {
  if (!piece.held()) return;
  if (member->triggerPiece)
    if (engine::Collider* c = piece.collider.Get()) c->SetIsTrigger(false);
  piece.ShowHeld(false);
  if (piece.isCorrect) {
    // Locked before the slot hides, so leaving the slot's volume cannot unmark it.
    piece.canMove = false;
    piece.Place(piece.correctPos, piece.correctRot);
    if (member->dropEffect) {
      const engine::Vec3 from = member->effectAtHand && piece.hand ? piece.hand->transform().localPosition()
                                                                   : piece.correctPos;
      SpawnCorrect(transform(), from + member->effectOffset, 1);
    }
    Sound(member->dropSound, piece);
    UpdateKey(piece.key, true);
  } else {
    // A miss goes through UpdateKey as well, so the rule is run again and effectOnEveryDrop
    // applies to it too.
    piece.canMove = true;
    piece.Place(piece.startPos, piece.startRot);
    UpdateKey(piece.key, false);
  }
  piece.Paint(piece.normalKey);
  // Reads the game's isCorrect list, so it has to follow UpdateKey, or the slot just filled would
  // be shown again.
  if (member->onlyHeldSlot) ShowDisplacedSlots();
}

void SlotGame::UpdateKey(int32_t piece, bool correct) {
  if (!Playing() || !Holds(piece)) return;
  isCorrect[static_cast<size_t>(piece - 1)] = correct;
  ShowSlot(piece, !correct);
  if (member->effectOnEveryDrop) SpawnCorrect(transform(), member->everyDropEffect, 1);
  switch (member->rule) {
    case ProgressRule::FirstGap: FirstGap(); break;
    case ProgressRule::LeadingRun: LeadingRun(); break;
    case ProgressRule::Ratio: Ratio(); break;
  }
}

// The index of the first gap equals the number of pieces in place before it. A gap at index 3 or 4
// gives two layers and 0.5, at 5 or 6 three layers and 0.75. At index 0 or above 6 nothing is
// reported, so the bar keeps its last value.
void SlotGame::FirstGap() {
  const auto gap = std::find(isCorrect.begin(), isCorrect.end(), false);
  if (gap == isCorrect.end()) {
    Report(1);
    Complete();
    return;
  }
  const int32_t i = static_cast<int32_t>(gap - isCorrect.begin());
  if (LayersFor(i) == 0) return;
  Report(0.25f * static_cast<float>(LayersFor(i)));
  OpenLayers(LayersFor(i));
}

// Reports once for each piece of the unbroken run, and the last report stands. For {true, true,
// false, true} that is 0.25, then 0.5, and the gap at index 2 opens one layer; the last piece does
// not count yet. A gap at index 0 reports nothing.
void SlotGame::LeadingRun() {
  const auto count = static_cast<int32_t>(isCorrect.size());
  for (int32_t i = 0; i < count; ++i) {
    if (!isCorrect[static_cast<size_t>(i)]) {
      OpenLayers(LayersFor(i));
      return;
    }
    Report(static_cast<float>(i + 1) / static_cast<float>(count));
  }
  Complete();
}

void SlotGame::Ratio() {
  const auto count = static_cast<int32_t>(std::count(isCorrect.begin(), isCorrect.end(), true));
  const auto pieces = static_cast<int32_t>(isCorrect.size());
  // Pieces that were in place from the start are taken out of the count. With 7 pieces, 3 of them
  // displaced and 5 now in place, x is (5 + 3 - 7) / 3, a third. When all are in place the
  // division is totalWrong by itself, so x is exactly 1 and the test below holds.
  const float x = totalWrong > 0 ? static_cast<float>(count + totalWrong - pieces) / static_cast<float>(totalWrong) : 1;
  // The layers only ever rise, so the highest piece still out decides.
  int32_t layers = 0;
  for (int32_t i = 0; i < pieces; ++i)
    if (!isCorrect[static_cast<size_t>(i)]) layers = std::max(layers, LayersFor(i));
  OpenLayers(layers);
  Report(x);
  if (x >= 1) Complete();
}

void SlotGame::Report(float value) {
  progress_ = value;
  ReportProgress(value);
}

void SlotGame::Complete() {
  if (engine::AudioSource* loop = music.Get()) loop->Stop();
  Finish();
}

void SlotGame::StartLoop() {
  engine::AudioSource* loop = music.Get();
  if (!loop || clipMusic.empty()) return;
  loop->SetClip(clipMusic[static_cast<size_t>(engine().random().Range(0, static_cast<int>(clipMusic.size())))]);
  const GameManager* gm = GameManager::Instance();
  // Without a GameManager music counts as switched on. With it off, the clip is set but not
  // started.
  if (!gm || gm->BGM()) loop->Play();
}

void SlotGame::Sound(PlacementSound which, const SlotPiece& piece) const {
  SFX sound = SFX::DEFAULT;
  switch (which) {
    case PlacementSound::None: return;
    case PlacementSound::PieceSound: sound = piece.sound; break;
    case PlacementSound::Accept: sound = SFX::ACCEPT; break;
    case PlacementSound::Correct: sound = SFX::CORRECT_ANSWERR; break;
  }
  PlaySound(sound);
}

void SlotGame::ShowSlot(int32_t piece, bool shown) {
  if (SlotPlace* slot = Slot(piece)) slot->gameObject().SetActive(shown);
}

void SlotGame::ShowDisplacedSlots() {
  for (int32_t i = 1; i <= static_cast<int32_t>(key.size()); ++i) ShowSlot(i, !isCorrect[static_cast<size_t>(i - 1)]);
}

SlotPlace* SlotGame::Slot(int32_t piece) const {
  // Holds checks the number against key, not keyPlace, so the second test covers a slot list
  // shorter than the piece list. Callers have to expect null.
  return Holds(piece) && static_cast<size_t>(piece) <= keyPlace.size() ? keyPlace[static_cast<size_t>(piece - 1)].Get() : nullptr;
}

SlotPiece* SlotGame::Piece(int32_t number) const { return Holds(number) ? key[static_cast<size_t>(number - 1)].Get() : nullptr; }
