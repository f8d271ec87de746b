#pragma once
// The turntable decks: the one placement variant with its own bookkeeping. Two decks each want
// one record of six and hold one; a record left on the wrong deck blocks it until it is dragged
// off. Each deck's first right record adds half the bar and keeps counting after it is taken
// off again; both done, the set hands over.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "minigames/MiniGame.h"

class DeckMarker;
class DeckPlace;
class DeckRecord;
namespace engine {
class Collider;
}

class DeckGame : public MiniGame {
 public:
  static constexpr int32_t kRecords = 6;

  std::vector<engine::Ref<DeckRecord>> disc;
  std::vector<engine::Ref<engine::Transform>> discCorrectPosition;  // one per deck
  std::vector<engine::Ref<DeckPlace>> discPlace;
  std::vector<engine::Ref<DeckMarker>> target1, target2;  // one per record, on deck 1 and deck 2
  int32_t target1Correct = 0, target2Correct = 0;
  bool disc1True = false, disc2True = false;

  void Init(const MiniGameParam& param) override;
  void Init(const std::vector<int32_t>& wanted);
  void UpdateDisc();

  // From the records.
  void PickUp(DeckRecord& record);
  void Drag(DeckRecord& record);
  void Contact(DeckRecord& record, engine::Collider& other, bool entering);
  void Drop(DeckRecord& record);

  float Progress() const { return progress_; }
  DeckPlace* Deck(int32_t number) const;
  DeckRecord* Record(int32_t number) const;

 private:
  void ShowWanted(int32_t deck, bool shown);

  float progress_ = 0;
};
