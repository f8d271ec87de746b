#pragma once
// The slot mini-games: displaced pieces are dragged back into their slots. Init displaces the
// pieces it is given, a piece dropped on its own slot snaps in and locks, and UpdateKey moves the
// bar by the member's rule: the share put back (3), the run in place from the first piece (10)
// or the first piece still out (14, 17, 20, 27). Which instrument it is and its quirks are its
// row of the member table, so 3, 10, 14, 17, 20 and 27 are this one class.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "minigames/MiniGame.h"
#include "minigames/placement/PlacementMember.h"

class SlotPiece;
class SlotPlace;
namespace engine {
class Collider;
}

class SlotGame : public MiniGame {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  const PlacementMember* member = nullptr;
  std::vector<Clip> clipMusic;
  engine::Ref<engine::AudioSource> music;
  std::vector<engine::Ref<SlotPlace>> keyPlace;  // index = piece number - 1
  std::vector<engine::Ref<SlotPiece>> key;
  std::vector<engine::Ref<engine::Transform>> wrongPlace;
  std::vector<int32_t> wrongKey;  // 1-based numbers of the displaced pieces
  std::vector<engine::Ref<engine::Transform>> wrongPlaceCanUse;
  std::vector<bool> isCorrect;
  int32_t totalWrong = 0;  // how many pieces were displaced

  void Init(const MiniGameParam& param) override;
  void Init(const std::vector<int32_t>& wrong);
  void UpdateKey(int32_t piece, bool correct);

  // From the pieces.
  void PickUp(SlotPiece& piece);
  void Drag(SlotPiece& piece);
  void Contact(SlotPiece& piece, engine::Collider& other, bool entering);
  void Drop(SlotPiece& piece);

  float Progress() const { return progress_; }
  SlotPlace* Slot(int32_t piece) const;
  SlotPiece* Piece(int32_t number) const;

 private:
  void ShowSlot(int32_t piece, bool shown);
  void ShowDisplacedSlots();
  engine::Transform* TakeSpot(int32_t piece);
  void SetUp(SlotPiece& piece, bool displaced);
  void FirstGap();
  void LeadingRun();
  void Ratio();
  void Report(float value);
  void Complete();
  void StartLoop();
  void Sound(PlacementSound which, const SlotPiece& piece) const;
  bool Holds(int32_t piece) const { return piece >= 1 && piece <= static_cast<int32_t>(key.size()); }

  float progress_ = 0;
};
