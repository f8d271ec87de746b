// The turntable decks: a wrong record blocks its deck until it is dragged off, a right one
// counts once and keeps counting, and two right records hand over to the mixer.
#include "PlacementFixture.h"
#include "minigames/placement/DeckMarker.h"

namespace minigames_test {
namespace {

class DeckTest : public PlacementTest {
 protected:
  // Runs Init again after the start so that deck 1 asks for `first` and deck 2 for `second`,
  // whatever the start had set; the two frames let the game act on the new pair before a test
  // reads it. Null when the set did not start, so callers assert on the result.
  DeckGame* StartDecks(int32_t first, int32_t second) {
    DeckGame* decks = Start<DeckGame>(22);
    if (!decks) return nullptr;
    decks->Init(std::vector<int32_t>{first, second});
    host.Step(2, kFrame);
    return decks;
  }
  // Lists the record numbers of the active marks only, so an empty result means the deck shows
  // none. Any `deck` other than 1 reads the second deck's marks.
  static std::vector<int32_t> ShownMarks(const DeckGame& game, int32_t deck) {
    std::vector<int32_t> out;
    for (const auto& m : deck == 1 ? game.target1 : game.target2)
      if (m && m->gameObject().activeSelf()) out.push_back(m->record);
    return out;
  }
};

TEST_F(DeckTest, EachDeckShowsTheMarkOfItsRecordUntilOneLiesOnIt) {
  LoadStudio();
  DeckGame* decks = StartDecks(4, 2);
  ASSERT_NE(decks, nullptr);
  EXPECT_EQ(ShownMarks(*decks, 1), std::vector<int32_t>{4});
  EXPECT_EQ(ShownMarks(*decks, 2), std::vector<int32_t>{2});
  // Record 5 is not the one asked for: a wrong record hides the mark as well.
  DragRecord(*decks, 5, 1);
  EXPECT_TRUE(ShownMarks(*decks, 1).empty());
  DragOff(*decks, 5);
  EXPECT_EQ(ShownMarks(*decks, 1), std::vector<int32_t>{4});
}

TEST_F(DeckTest, AWrongRecordBlocksItsDeckUntilItIsDraggedOff) {
  LoadStudio();
  DeckGame* decks = StartDecks(3, 6);
  ASSERT_NE(decks, nullptr);
  DragRecord(*decks, 1, 1);
  ASSERT_EQ(decks->Deck(1)->disc.Get(), decks->Record(1));
  EXPECT_EQ(Bar(), 0);
  // Taken before the drag, to compare with where the refused record ends up.
  const engine::Vec3 home = decks->Record(3)->startPos;
  DragRecord(*decks, 3, 1);
  EXPECT_EQ(decks->Deck(1)->disc.Get(), decks->Record(1)) << "the deck keeps the wrong record";
  EXPECT_LT((decks->Record(3)->transform().localPosition() - home).Length(), 1e-4f) << "the right one goes back";
  EXPECT_FALSE(decks->disc1True);

  DragOff(*decks, 1);
  EXPECT_EQ(decks->Deck(1)->disc.Get(), nullptr);
  EXPECT_FALSE(decks->Deck(1)->isPlaced);
  DragRecord(*decks, 3, 1);
  EXPECT_TRUE(decks->disc1True);
  EXPECT_FLOAT_EQ(Bar(), 0.5f);
}

TEST_F(DeckTest, ARightRecordTakenOffStillCountsAndTwoHandOverToTheMixer) {
  LoadStudio();
  DeckGame* decks = StartDecks(2, 5);
  ASSERT_NE(decks, nullptr);
  DragRecord(*decks, 2, 1);
  EXPECT_FLOAT_EQ(Bar(), 0.5f);
  DragOff(*decks, 2);
  EXPECT_TRUE(decks->disc1True) << "it counted once and keeps counting";
  // Putting the same record back must not add a second half: the bar would read 1 instead of 0.5.
  DragRecord(*decks, 2, 1);
  EXPECT_FLOAT_EQ(Bar(), 0.5f) << "counted once";
  DragRecord(*decks, 5, 2);
  EXPECT_FALSE(decks->isPlayThis);
  EXPECT_EQ(manager()->miniGame, 14);
  // The mixer is already the current member here, but the hand-over blocks input for a while, so
  // its state is read only once the blocker is gone.
  EXPECT_TRUE(RunUntil([&] { return !ui()->blocking(); }, 5));
  SlotGame* mixer = Member<SlotGame>(14);
  ASSERT_NE(mixer, nullptr);
  EXPECT_TRUE(mixer->isPlayThis);
  EXPECT_FALSE(mixer->wrongKey.empty()) << "started with drawn sliders";
}

// A record carried over a deck and away again is let go over nothing: it goes home.
TEST_F(DeckTest, ARecordLetGoAwayFromEveryDeckGoesHome) {
  LoadStudio();
  DeckGame* decks = StartDecks(1, 2);
  ASSERT_NE(decks, nullptr);
  DeckRecord& record = *decks->Record(4);
  Press(record.transform());
  MoveOver(decks->Deck(2)->transform());
  // `placed` already names the deck while the finger still holds the record; the deck's `disc` is
  // checked after the release.
  EXPECT_EQ(record.placed, 2);
  MoveOver(*decks->discCorrectPosition[0]);
  MoveOver(record.hand->transform());
  // A point in front of the decks, given in their own space and projected to the screen, where the
  // finger then stays for eight frames so the record has left the deck before the release.
  const engine::Vec3 front = decks->transform().TransformPoint({0, 0.1f, -3.8f});
  const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(front);
  for (int i = 0; i < 8; ++i) {
    Finger()->PointerMove(0, {p.x, p.y});
    host.Step(1, kFrame);
  }
  EXPECT_EQ(record.placed, 0);
  Release();
  EXPECT_LT((record.transform().localPosition() - record.startPos).Length(), 1e-4f);
  EXPECT_EQ(decks->Deck(2)->disc.Get(), nullptr);
}

}  // namespace
}  // namespace minigames_test
