#pragma once
// A bot that plays the placement sets as a player would: it sees which slots show (the places
// of the displaced pieces) and which record each deck's mark asks for, and drags through the
// camera only, one wrong drop first in every mini-game, until the result opens. Bots for the
// families that share sets with placement derive from it and play their own members.
#include "PlacementFixture.h"
#include "minigames/faders/TuningGame.h"
#include "minigames/faders/TuningPeg.h"
#include "minigames/placement/DeckMarker.h"

namespace minigames_test {

class PlacementBot : public PlacementTest {
 protected:
  void DragBetween(const engine::Transform& from, const engine::Transform& to) {
    pointer.Drag({OnScreen(from), OnScreen(to)}, 0.25);
    host.Step(1, kFrame);
  }

  // The displaced pieces are the ones whose slot shows.
  static std::vector<int32_t> ShownSlots(const SlotGame& game) {
    std::vector<int32_t> out;
    for (size_t i = 0; i < game.keyPlace.size(); ++i)
      if (game.keyPlace[i] && game.keyPlace[i]->gameObject().activeInHierarchy()) out.push_back(static_cast<int32_t>(i + 1));
    return out;
  }

  void PlaySlots(SlotGame& game) {
    const std::vector<int32_t> out = ShownSlots(game);
    ASSERT_FALSE(out.empty()) << game.id;
    // The wrong drop: the first piece let go on another spot of the floor.
    SlotPiece& first = *game.Piece(out[0]);
    const engine::Vec3 start = first.transform().position();
    for (auto& spot : game.wrongPlace)
      if ((spot->position() - start).Length() > 0.5f) {
        DragBetween(first.transform(), *spot);
        break;
      }
    EXPECT_LT((first.transform().position() - start).Length(), 1e-4f) << game.id << ": the wrong drop goes back";
    EXPECT_EQ(ShownSlots(game), out) << game.id;
    for (int32_t k : out) DragBetween(game.Piece(k)->transform(), game.Slot(k)->transform());
    EXPECT_FALSE(game.isPlayThis) << game.id;
  }

  // The record each deck's shown mark asks for.
  static int32_t Wanted(const DeckGame& game, int32_t deck) {
    for (const auto& m : deck == 1 ? game.target1 : game.target2)
      if (m && m->gameObject().activeInHierarchy()) return m->record;
    return 0;
  }

  void PlayDecks(DeckGame& game) {
    const int32_t first = Wanted(game, 1), second = Wanted(game, 2);
    ASSERT_TRUE(first && second);
    int32_t other = 1;
    while (other == first || other == second) ++other;
    DragBetween(game.Record(other)->transform(), game.Deck(1)->transform());
    EXPECT_EQ(Wanted(game, 1), 0) << "the wrong record covers the deck";
    DragBetween(game.Record(first)->transform(), game.Deck(1)->transform());
    EXPECT_EQ(game.Deck(1)->disc.Get(), game.Record(other)) << "and blocks it";
    DragOff(game, other);
    EXPECT_EQ(Wanted(game, 1), first) << "off again, the deck asks for its record";
    DragBetween(game.Record(first)->transform(), game.Deck(1)->transform());
    DragBetween(game.Record(second)->transform(), game.Deck(2)->transform());
    EXPECT_FALSE(game.isPlayThis);
  }

  // The tuning pegs that end the stands' sets: each peg held until it is in tune.
  void PlayPegs(TuningGame& game) {
    for (auto& peg : game.tunes)
      if (!peg->isCorrect) pointer.Hold(OnScreen(peg->transform()), 1.6);
  }

  // One member played through; a bot for more families adds its own.
  virtual void PlayMember(MiniGame& member) {
    if (auto* decks = dynamic_cast<DeckGame*>(&member)) PlayDecks(*decks);
    else if (auto* slots = dynamic_cast<SlotGame*>(&member)) PlaySlots(*slots);
    else if (auto* pegs = dynamic_cast<TuningGame*>(&member)) PlayPegs(*pegs);
  }

  // Plays set `id` to its result; the members in the order they were played.
  std::vector<int32_t> PlaySet(int32_t id) {
    std::vector<int32_t> played;
    Start(id);
    for (int guard = 0; guard < 4; ++guard) {
      MiniGame* member = Member(manager()->miniGame);
      if (!member || !member->isPlayThis) break;
      played.push_back(member->id);
      PlayMember(*member);
      if (RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 1.2)) break;
      EXPECT_TRUE(RunUntil([&] { return !ui()->blocking(); }, 5));
    }
    return played;
  }

  // Plays each set through the chain it should take, sees its result and goes home.
  void PlayChains(const std::vector<std::pair<int32_t, std::vector<int32_t>>>& chains) {
    for (const auto& [set, chain] : chains) {
      EXPECT_EQ(PlaySet(set), chain) << "set " << set;
      EXPECT_EQ(ui()->currState, UISTATE::RESULT) << "set " << set;
      ui()->StartTransition(0, 0);
      ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
    }
  }
};

}  // namespace minigames_test
