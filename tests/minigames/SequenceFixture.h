#pragma once
// The sequence mini-games on the whole game: the song layers they open, recorded, and a
// player's finger on their pieces through the camera.
#include <string>
#include <vector>

#include "MiniGameFixture.h"
#include "RecordedRoles.h"
#include "engine/core/Transform.h"
#include "minigames/sequence/PhoneGame.h"
#include "minigames/sequence/SequenceGame.h"
#include "minigames/sequence/SequencePiece.h"

namespace minigames_test {

class SequenceTest : public MiniGameTest {
 protected:
  void LoadStudio() {
    MiniGameTest::LoadStudio();
    manager()->Connect(&music, &ads, &sounds);
  }

  // Sets 2, 11, 16, 19 and 25 are complete and come through the studio; 5 waits for the room
  // mini-games, so it is spawned as it stands.
  SequenceGame* Start(int32_t id) {
    if (manager()->IsComplete(id)) Play(id);
    else SpawnUnchecked(id);
    // The black of the transition takes touches until it has faded.
    EXPECT_TRUE(RunUntil([&] { return !ui()->transition->activeInHierarchy(); }, 3));
    return Member<SequenceGame>(id);
  }

  static SequencePiece* Piece(SequenceGame& game, int32_t key) {
    for (auto& p : game.key)
      if (p && p->key == key) return p.Get();
    return nullptr;
  }

  engine::Vec2 OnScreen(const SequencePiece& piece) {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(piece.transform().position());
    return {p.x, p.y};
  }

  // A tap on the piece of `key` where the camera sees it now.
  void Tap(SequenceGame& game, int32_t key) {
    SequencePiece* piece = Piece(game, key);
    ASSERT_NE(piece, nullptr) << "member " << game.id << " has no piece " << key;
    pointer.Tap(OnScreen(*piece));
  }

  void TapRow(SequenceGame& game, const std::vector<int32_t>& keys) {
    for (int32_t k : keys) Tap(game, k);
  }

  // Which labels show the entered colour, as a string of 0 and 1.
  static std::string Entered(const SequenceGame& game) {
    std::string marks;
    for (auto& label : game.labelOrder) marks += label && label->color == game.correctColor ? '1' : '0';
    return marks;
  }

  static std::vector<std::string> Row(const SequenceGame& game) {
    std::vector<std::string> row;
    for (auto& label : game.labelOrder) row.push_back(label ? label->text : "?");
    return row;
  }

  // Until the camera has reached the member now played and the blocker is down.
  void WaitForHandOver() {
    ASSERT_TRUE(RunUntil([&] { return !ui()->blocking(); }, 5));
  }

  float Bar() { return gameplay()->progressTargetValue; }

  RecordedMusic music;
  RecordedSounds sounds;
};

}  // namespace minigames_test
