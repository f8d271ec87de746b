// The slot mini-games: wrong drops and locks, the three progress rules, the drum kit's quirks,
// the loops of the hand drums and the faults mended in them.
#include "PlacementFixture.h"
#include "engine/physics/Collider.h"
#include "minigames/MiniGameFamilies.h"
#include "minigames/placement/PlacementFamily.h"

namespace minigames_test {
namespace {

// What every member does with a piece dropped on another's slot and with one that is locked.
TEST_F(PlacementTest, AWrongSlotSendsThePieceBackAndALockedPieceStaysPut) {
  LoadStudio();
  const struct {
    int32_t id;
    // The first is dragged; the second's slot is the wrong one. With the first piece out, the
    // bar stays at nothing until it is back.
    std::vector<int32_t> displaced;
  } cases[] = {{3, {2, 5}}, {10, {2, 1}}, {14, {3, 1}}, {17, {1, 2}}, {20, {2, 1}}, {27, {4, 1}}};
  for (const auto& c : cases) {
    SlotGame* game = Start(c.id);
    ASSERT_NE(game, nullptr) << c.id;
    Displace(*game, c.displaced);
    const int32_t piece = c.displaced[0], other = c.displaced[1];
    SlotPiece& p = *game->Piece(piece);
    const engine::Vec3 start = p.transform().localPosition(), up = p.transform().up(), ahead = p.transform().forward();
    const float bar = Bar();
    DragTo(*game, piece, other);
    EXPECT_LT((p.transform().localPosition() - start).Length(), 1e-4f) << c.id << ": back where it was";
    EXPECT_LT((p.transform().up() - up).Length() + (p.transform().forward() - ahead).Length(), 1e-3f) << c.id << ": turned back";
    EXPECT_TRUE(p.canMove) << c.id;
    EXPECT_EQ(Bar(), bar) << c.id;
    EXPECT_EQ(Displaced(*game), (std::vector<int32_t>{std::min(piece, other), std::max(piece, other)})) << c.id;

    DragTo(*game, piece, piece);
    EXPECT_FALSE(p.canMove) << c.id << ": snapped in and locked";
    EXPECT_LT((p.transform().localPosition() - p.correctPos).Length(), 1e-4f) << c.id;
    EXPECT_FALSE(game->Slot(piece)->gameObject().activeSelf()) << c.id << ": its slot hides";
    DragTo(*game, piece, other);
    EXPECT_LT((p.transform().localPosition() - p.correctPos).Length(), 1e-4f) << c.id << ": cannot be pulled out";
    EXPECT_EQ(Displaced(*game), std::vector<int32_t>{other}) << c.id;

    ui()->StartTransition(0, 0);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  }
}

// The first piece still out decides: out-of-order fixes keep the bar at the lowest gap, fixing
// the gap raises it, and each bar comes with its layers.
TEST_F(PlacementTest, TheFirstGapRuleHoldsTheBarAtTheLowestPieceStillOut) {
  LoadStudio();
  const struct {
    int32_t id;
    std::vector<int32_t> displaced, order;
    std::vector<float> bars;     // after each fix; the last is 1
    std::vector<int32_t> layers;  // opened by each fix, 0 none
  } cases[] = {
      {14, {2, 3, 4, 5}, {5, 3, 2, 4}, {0.25f, 0.25f, 0.5f, 1}, {1, 1, 2, 0}},
      {14, {1, 3}, {3, 1}, {0, 1}, {0, 0}},
      {17, {1, 2}, {2, 1}, {0, 1}, {0, 0}},
      {20, {1, 2}, {1, 2}, {0.25f, 1}, {1, 0}},
      {27, {1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 2, 1, 3, 4, 5, 6}, {0, 0, 0, 0.25f, 0.5f, 0.5f, 0.75f, 1}, {0, 0, 0, 1, 2, 2, 3, 0}},
  };
  for (const auto& c : cases) {
    SlotGame* game = Start(c.id);
    ASSERT_NE(game, nullptr) << c.id;
    Displace(*game, c.displaced);
    for (size_t i = 0; i < c.order.size(); ++i) {
      music.layers.clear();
      DragTo(*game, c.order[i], c.order[i]);
      ASSERT_FALSE(game->Piece(c.order[i])->canMove) << c.id << ": piece " << c.order[i];
      EXPECT_FLOAT_EQ(Bar(), c.bars[i]) << c.id << " after piece " << c.order[i];
      const bool last = i + 1 == c.order.size();
      if (c.layers[i]) {
        EXPECT_EQ(music.layers, std::vector<int32_t>{c.layers[i]}) << c.id << " after piece " << c.order[i];
      } else if (!last) {
        EXPECT_TRUE(music.layers.empty()) << c.id << " after piece " << c.order[i];
      }
    }
    EXPECT_FALSE(game->isPlayThis) << c.id << ": done";
    ui()->StartTransition(0, 0);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  }
}

// The drum kit: the bar follows the run in place from the first drum, every drop celebrates over
// the kit, and a drum that touched its slot goes home wherever it is let go.
TEST_F(PlacementTest, TheDrumKitFollowsTheLeadingRunAndCelebratesEveryDrop) {
  LoadStudio();
  SlotGame* kit = Start(10);
  ASSERT_NE(kit, nullptr);
  Displace(*kit, {1, 3, 5});
  const struct {
    int32_t piece, slot;
    float bar;
    int32_t layers;  // 0 none
  } drops[] = {{3, 5, 0, 0}, {3, 3, 0, 0}, {1, 1, 4.0f / 7, 2}};
  for (const auto& d : drops) {
    const int before = Effects(*kit);
    music.layers.clear();
    DragTo(*kit, d.piece, d.slot);
    EXPECT_FLOAT_EQ(Bar(), d.bar) << d.piece << " onto " << d.slot;
    EXPECT_EQ(Effects(*kit), before + 1) << d.piece << " onto " << d.slot << ": one effect over the kit";
    if (d.layers) {
      EXPECT_EQ(music.layers, std::vector<int32_t>{d.layers});
    } else {
      EXPECT_TRUE(music.layers.empty());
    }
  }
  bool high = false;
  for (CorrectEffect* e : kit->gameObject().GetComponentsInChildren<CorrectEffect>(true))
    high = high || (e->transform().localPosition() - engine::Vec3{0, 5.5f, 4.5f}).Length() < 1e-4f;
  EXPECT_TRUE(high) << "the effect stands above the kit";

  // Over its own slot, then away onto open floor: it still goes home.
  SlotPiece& snare = *kit->Piece(5);
  Press(snare.transform());
  MoveOver(kit->Slot(5)->transform());
  ASSERT_TRUE(snare.isCorrect);
  MoveOver(*kit->wrongPlace[0]);
  EXPECT_TRUE(snare.isCorrect) << "a drum keeps its slot once it has touched it";
  Release();
  EXPECT_FALSE(snare.canMove);
  EXPECT_LT((snare.transform().localPosition() - snare.correctPos).Length(), 1e-4f);
  EXPECT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::RESULT; }, 3)) << "the whole kit wins";
}

// The piano: the share of displaced keys put back, in any order, whatever the count.
TEST_F(PlacementTest, ThePianoBarIsTheShareOfDisplacedKeysPutBack) {
  LoadStudio();
  const struct {
    std::vector<int32_t> displaced, order;
    std::vector<float> bars;
  } cases[] = {
      {{2, 4, 6, 7}, {7, 2, 6, 4}, {0.25f, 0.5f, 0.75f, 1}},
      {{1, 3, 5, 7}, {1, 3, 5, 7}, {0.25f, 0.5f, 0.75f, 1}},
      {{1, 5, 6}, {6, 1, 5}, {1.0f / 3, 2.0f / 3, 1}},
  };
  for (const auto& c : cases) {
    SlotGame* piano = Start(3);
    ASSERT_NE(piano, nullptr);
    Displace(*piano, c.displaced);
    EXPECT_EQ(piano->totalWrong, static_cast<int32_t>(c.displaced.size())) << "counted at the start";
    for (size_t i = 0; i < c.order.size(); ++i) {
      music.layers.clear();
      DragTo(*piano, c.order[i], c.order[i]);
      EXPECT_FLOAT_EQ(Bar(), c.bars[i]) << "after key " << c.order[i];
      // The layers go with the highest key still out.
      int32_t highest = 0;
      for (int32_t k : Displaced(*piano))
        if (k >= 2) highest = std::max(highest, k / 2);  // index k - 1: 1-2 → 1, 3-4 → 2, 5-6 → 3
      if (highest) {
        EXPECT_EQ(music.layers, std::vector<int32_t>{highest}) << "after key " << c.order[i];
      }
    }
    EXPECT_FALSE(piano->isPlayThis) << "done";
    EXPECT_EQ(manager()->miniGame, 7) << "the cables follow";
    ui()->StartTransition(0, 0);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  }
}

// Only the held key's slot shows while it is held; after the drop every key still out shows its
// slot again, not just the one dropped.
TEST_F(PlacementTest, ThePianoShowsEveryDisplacedSlotAgainAfterADrop) {
  LoadStudio();
  SlotGame* piano = Start(3);
  ASSERT_NE(piano, nullptr);
  Displace(*piano, {2, 4, 6});
  auto shown = [&] {
    std::vector<int32_t> out;
    for (int32_t k = 1; k <= 7; ++k)
      if (piano->Slot(k)->gameObject().activeSelf()) out.push_back(k);
    return out;
  };
  Press(piano->Piece(4)->transform());
  EXPECT_EQ(shown(), std::vector<int32_t>{4});
  Release();
  EXPECT_EQ(shown(), (std::vector<int32_t>{2, 4, 6}));
  DragTo(*piano, 4, 4);
  EXPECT_EQ(shown(), (std::vector<int32_t>{2, 6}));
}

// Pieces in place at the start count as snapped in, in every member.
TEST_F(PlacementTest, PiecesInPlaceAtTheStartCannotBePulledOut) {
  LoadStudio();
  const struct {
    int32_t id;
    std::vector<int32_t> displaced;
    int32_t inPlace, pulledTo;  // dragged from its place towards this displaced piece's slot
  } cases[] = {{3, {1, 2, 3}, 5, 2}, {10, {1, 2}, 4, 2}, {14, {1, 2, 3}, 5, 2},
               {17, {1}, 2, 1},      {20, {2}, 1, 2},    {27, {1, 2, 3, 4}, 9, 4}};
  for (const auto& c : cases) {
    SlotGame* game = Start(c.id);
    ASSERT_NE(game, nullptr) << c.id;
    Displace(*game, c.displaced);
    SlotPiece& p = *game->Piece(c.inPlace);
    DragTo(*game, c.inPlace, c.pulledTo);
    EXPECT_LT((p.transform().localPosition() - p.correctPos).Length(), 1e-4f) << c.id;
    EXPECT_EQ(Displaced(*game), c.displaced) << c.id;
    EXPECT_FALSE(p.hand->activeSelf()) << c.id << ": never picked up";
    ui()->StartTransition(0, 0);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  }
}

// The drum turns solid where it is dropped and must meet the slots again when it is picked up.
TEST_F(PlacementTest, ADrumDroppedWrongMeetsTheSlotsAgainOnItsNextPickUp) {
  LoadStudio();
  SlotGame* kit = Start(10);
  ASSERT_NE(kit, nullptr);
  Displace(*kit, {1, 2});
  SlotPiece& kick = *kit->Piece(1);
  DragTo(*kit, 1, 2);
  ASSERT_TRUE(kick.canMove);
  EXPECT_FALSE(kick.collider->isTrigger()) << "solid where it lies";
  Press(kick.transform());
  EXPECT_TRUE(kick.collider->isTrigger());
  MoveOver(kit->Slot(1)->transform());
  EXPECT_TRUE(kick.isCorrect);
  Release();
  EXPECT_FALSE(kick.canMove);
}

// A set whose spots cannot hold what its generator may displace is not offered.
TEST_F(PlacementTest, AMemberWithTooFewSpotsIsNotOffered) {
  const struct {
    int32_t id;
    SpotRule rule;
    int32_t pieces, most, spots;
    bool offered;
  } cases[] = {{3, SpotRule::Pool, 7, 4, 3, false},     {3, SpotRule::Pool, 7, 4, 4, true},
               {17, SpotRule::Pool, 2, 2, 1, false},    {17, SpotRule::Pool, 2, 2, 2, true},
               {10, SpotRule::ByPiece, 7, 3, 6, false}, {27, SpotRule::ByPiece, 9, 8, 9, true}};
  for (const auto& c : cases) {
    std::vector<PlacementMember> table(1);
    table[0].id = c.id;
    table[0].spotRule = c.rule;
    table[0].pieces.resize(static_cast<size_t>(c.pieces));
    table[0].mostDisplaced = c.most;
    table[0].spots.resize(static_cast<size_t>(c.spots));
    MiniGameFamilies families;
    RegisterPlacementMembers(families, table);
    EXPECT_EQ(families.IsBuilt(c.id), c.offered) << c.id << " with " << c.spots << " spots";
  }
  for (const PlacementMember& m : PlacementMembers()) EXPECT_TRUE(m.SpotsSuffice()) << m.id << " as shipped";
}

// The hand drums play a loop under the setting only when music is on, and stop it when done.
TEST_F(PlacementTest, TheHandDrumsLoopOnlyWithMusicOnAndStopWhenDone) {
  LoadStudio();
  for (const int32_t id : {17, 20}) {
    for (const bool on : {true, false}) {
      gm()->SetBGM(on);
      SlotGame* game = Start(id);
      ASSERT_NE(game, nullptr) << id;
      Displace(*game, {1});
      ASSERT_TRUE(game->music);
      EXPECT_EQ(game->music->isPlaying(), on) << id << (on ? " with music" : " without");
      DragTo(*game, 1, 1);
      EXPECT_FALSE(game->isPlayThis) << id;
      EXPECT_FALSE(game->music->isPlaying()) << id << ": stopped at the end";
      ui()->StartTransition(0, 0);
      ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
    }
  }
}

}  // namespace
}  // namespace minigames_test
