#pragma once
// The exact row: the player reads a row of numbers and plays them in order on the numbered
// pieces; each right entry turns its label, any wrong one starts the row again, and the last
// one finishes the member. Releases raise the song's layers with the length of the row played.
// Which instrument it is (pieces, sounds, effect, beat, how it ends) is its row of the member
// table, so 2, 11, 16, 19 and 25 are this one class.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGame.h"
#include "minigames/sequence/SequenceMember.h"

class Metronom;
class SequencePiece;

class SequenceGame : public MiniGame {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  const SequenceMember* member = nullptr;
  std::vector<Clip> clipMusic;  // the background loops; one is played
  engine::Ref<engine::AudioSource> music;
  std::vector<engine::Ref<SequencePiece>> key;
  std::vector<engine::Ref<engine::ui::Text>> labelOrder;
  std::vector<engine::Ref<engine::Transform>> vfxPosition;  // one anchor per pad, by key - 1
  std::vector<int32_t> targetOrder;
  std::vector<int32_t> currentOrder;
  engine::Color normalColor;
  engine::Color correctColor;
  engine::Ref<Metronom> metronom;
  int32_t keyInputed = 0;
  engine::Ref<engine::GameObject> row;  // the canvas of the labels and the pieces' number tags

  void Init(const MiniGameParam& param) override;
  void Init(const std::vector<int32_t>& target);
  virtual void ResetOrder();
  virtual void InputKey(int32_t key);
  // After a release: the layers that go with how much of the row is played.
  void CheckInputted();
  // From the pieces.
  void Press(SequencePiece& piece);
  virtual void Release(SequencePiece& piece);

  int32_t RowLength() const { return static_cast<int32_t>(labelOrder.size()); }

 protected:
  // The row is shown only while this member is the one played, since every canvas of the set
  // covers the whole window.
  void Update() override;

  void Paint(int32_t label, engine::Color color);

 private:
  void StartBeat();
  void StopBeat();
  void Complete();
};
